#pragma once

#include <string>
#include <vector>

#include "data/DialogueChoice.h"
#include "data/RecordFields.h"

namespace korv::data {

/// A dialogue step of an encounter: the character's words and the answers, in button order.
class Dialogue : public RecordFields<Dialogue> {
public:
    int Id() const { return id; }
    void SetId(int v) { id = v; }
    int EncounterId() const { return encounterId; }
    void SetEncounterId(int v) { encounterId = v; }
    const std::string& Description() const { return description; }
    void SetDescription(std::string v) { description = std::move(v); }
    bool IsStart() const { return isStart; }
    void SetIsStart(bool v) { isStart = v; }
    const std::string& BaloonTextKey() const { return baloonTextKey; }
    void SetBaloonTextKey(std::string v) { baloonTextKey = std::move(v); }
    const std::vector<DialogueChoice>& ChoiceList() const { return choiceList; }
    std::vector<DialogueChoice>& ChoiceList() { return choiceList; }
    void SetChoiceList(std::vector<DialogueChoice> v) { choiceList = std::move(v); }

    /// The answer of that id, or nullptr.
    const DialogueChoice* GetChoice(int choiceId) const;

    std::string ToString() const;

    /// The table's columns, in declaration order; the answers are gathered in memory, not stored.
    bool operator==(const Dialogue&) const = default;

private:
    friend RecordFields<Dialogue>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("id", self.id);
        v("encounterId", self.encounterId);
        v("description", self.description);
        v("isStart", self.isStart);
        v("baloonTextKey", self.baloonTextKey);
    }

    int id = 0;
    int encounterId = 0;
    std::string description;
    bool isStart = false;
    std::string baloonTextKey;
    std::vector<DialogueChoice> choiceList;
};

}  // namespace korv::data
