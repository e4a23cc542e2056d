/*
 * Holds one answer of a dialogue step as a plain record. The condition and the effect are each a
 * pair of an enumeration key and a text value, and the answer points to its own step and to the
 * next one by id. Visit passes each field with its name to a visitor.
 */
#pragma once

#include <string>

#include "data/DialogueChoiceConditionKey.h"
#include "data/DialogueChoiceEffectKey.h"
#include "data/RecordFields.h"

namespace korv::data {

/// An answer of a dialogue step: when it is offered, what it does and which step follows.
class DialogueChoice : public RecordFields<DialogueChoice> {
public:
    /// The next step of an answer that ends the encounter.
    static constexpr int NEXT_DIALOGUE_FINAL_ID = -1;

    int Id() const { return id; }
    void SetId(int v) { id = v; }
    int DialogueId() const { return dialogueId; }
    void SetDialogueId(int v) { dialogueId = v; }
    int ButtonOrder() const { return buttonOrder; }
    void SetButtonOrder(int v) { buttonOrder = v; }
    const std::string& TextKey() const { return textKey; }
    void SetTextKey(std::string v) { textKey = std::move(v); }
    DialogueChoiceConditionKey ConditionKey() const { return conditionKey; }
    void SetConditionKey(DialogueChoiceConditionKey v) { conditionKey = v; }
    // Kept as plain text whatever the key is; this class neither parses it nor checks it against
    // conditionKey.
    const std::string& ConditionValue() const { return conditionValue; }
    void SetConditionValue(std::string v) { conditionValue = std::move(v); }
    DialogueChoiceEffectKey EffectKey() const { return effectKey; }
    void SetEffectKey(DialogueChoiceEffectKey v) { effectKey = v; }
    const std::string& EffectValue() const { return effectValue; }
    void SetEffectValue(std::string v) { effectValue = std::move(v); }
    int NextDialogueId() const { return nextDialogueId; }
    void SetNextDialogueId(int v) { nextDialogueId = v; }

    std::string ToString() const;

    /// The table's columns, in declaration order.
    bool operator==(const DialogueChoice&) const = default;

private:
    // Visit is private, so the base class needs this friendship to call it.
    friend RecordFields<DialogueChoice>;

    // Self can be deduced as const or non-const, so one list of fields serves both reading and
    // writing.
    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("id", self.id);
        v("dialogueId", self.dialogueId);
        v("buttonOrder", self.buttonOrder);
        v("textKey", self.textKey);
        v("conditionKey", self.conditionKey);
        v("conditionValue", self.conditionValue);
        v("effectKey", self.effectKey);
        v("effectValue", self.effectValue);
        v("nextDialogueId", self.nextDialogueId);
    }

    int id = 0;
    int dialogueId = 0;
    int buttonOrder = 0;
    std::string textKey;
    DialogueChoiceConditionKey conditionKey = DialogueChoiceConditionKey::NONE;
    std::string conditionValue;
    DialogueChoiceEffectKey effectKey = DialogueChoiceEffectKey::NONE;
    std::string effectValue;
    // The default 0 is not NEXT_DIALOGUE_FINAL_ID (-1), so an answer that ends the encounter must
    // have this set.
    int nextDialogueId = 0;
};

}  // namespace korv::data
