#pragma once

#include <string>

#include "data/EncounterConditionKey.h"
#include "data/RecordFields.h"

namespace korv::data {

/// A condition row of an encounter: its key and the value that the key's rule reads.
class EncounterCondition : public RecordFields<EncounterCondition> {
public:
    int Id() const { return id; }
    void SetId(int v) { id = v; }
    int EncounterId() const { return encounterId; }
    void SetEncounterId(int v) { encounterId = v; }
    EncounterConditionKey Key() const { return key; }
    void SetKey(EncounterConditionKey v) { key = v; }
    const std::string& Value() const { return value; }
    void SetValue(std::string v) { value = std::move(v); }

    std::string ToString() const;

    /// The table's columns, in declaration order.
    bool operator==(const EncounterCondition&) const = default;

private:
    friend RecordFields<EncounterCondition>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("id", self.id);
        v("encounterId", self.encounterId);
        v("key", self.key);
        v("value", self.value);
    }

    int id = 0;
    int encounterId = 0;
    EncounterConditionKey key = EncounterConditionKey::OUTCOME;
    std::string value;
};

}  // namespace korv::data
