/*
 * A small saved record that pairs an event effect with its amount. Its base reaches the private
 * fields through Visit, so a visitor can read or fill them without the setters.
 */
#pragma once

#include <string>

#include "data/EventEffect.h"
#include "data/RecordFields.h"

namespace korv::data {

/// The journal's free gift: an event effect and its amount.
class RewardEvent : public RecordFields<RewardEvent> {
public:
    EventEffect Effect() const { return effect; }
    void SetEffect(EventEffect v) { effect = v; }
    int EffectValue() const { return effectValue; }
    void SetEffectValue(int v) { effectValue = v; }

    std::string ToString() const;

    bool operator==(const RewardEvent&) const = default;

private:
    friend RecordFields<RewardEvent>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        // These calls set the save's order and must follow the field declarations.
        v("effect", self.effect);
        v("effectValue", self.effectValue);
    }

    EventEffect effect = EventEffect::LOSE_RARE_ITEM;
    int effectValue = 0;
};

}  // namespace korv::data
