#pragma once

#include <string>

#include "data/Dialogue.h"
#include "data/EncounterConditionKey.h"
#include "data/EncounterNPC.h"
#include "data/InsertionOrderedMap.h"
#include "data/RecordFields.h"

namespace korv::data {

/// A story encounter: who comes, how often, and, gathered in memory from their own rows, its
/// conditions and dialogue steps. Both maps keep the order in which the rows were added.
class Encounter : public RecordFields<Encounter> {
public:
    using ConditionMapType = InsertionOrderedMap<EncounterConditionKey, std::string>;
    using DialogueMapType = InsertionOrderedMap<int, Dialogue>;

    int Id() const { return id; }
    void SetId(int v) { id = v; }
    const std::string& Description() const { return description; }
    void SetDescription(std::string v) { description = std::move(v); }
    bool HasPriority() const { return hasPriority; }
    void SetHasPriority(bool v) { hasPriority = v; }
    int Frequency() const { return frequency; }
    void SetFrequency(int v) { frequency = v; }
    EncounterNPC NpcKey() const { return npcKey; }
    void SetNpcKey(EncounterNPC v) { npcKey = v; }
    const std::string& ItemKey() const { return itemKey; }
    void SetItemKey(std::string v) { itemKey = std::move(v); }
    const ConditionMapType& ConditionMap() const { return conditionMap; }
    ConditionMapType& ConditionMap() { return conditionMap; }
    void SetConditionMap(ConditionMapType v) { conditionMap = std::move(v); }
    const DialogueMapType& DialogueMap() const { return dialogueMap; }
    DialogueMapType& DialogueMap() { return dialogueMap; }
    void SetDialogueMap(DialogueMapType v) { dialogueMap = std::move(v); }

    /// The step of that id, or nullptr.
    const Dialogue* GetDialogue(int dialogueId) const { return dialogueMap.Find(dialogueId); }

    /// The first start step in the order the steps were added; raises "No starting dialogue
    /// available for encounter id " and the id when there is none.
    const Dialogue& GetStartingDialogue() const;

    std::string ToString() const;

    /// The table's columns, in declaration order; the two maps are gathered in memory, not stored.
    bool operator==(const Encounter&) const = default;

private:
    friend RecordFields<Encounter>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("id", self.id);
        v("description", self.description);
        v("hasPriority", self.hasPriority);
        v("frequency", self.frequency);
        v("npcKey", self.npcKey);
        v("itemKey", self.itemKey);
    }

    int id = 0;
    std::string description;
    bool hasPriority = false;
    int frequency = 0;
    EncounterNPC npcKey = EncounterNPC::NONE;
    std::string itemKey;
    ConditionMapType conditionMap;
    DialogueMapType dialogueMap;
};

}  // namespace korv::data
