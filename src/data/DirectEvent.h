/*
 * Holds a random event as a plain record: its condition, its effect, a range of values and a life
 * in days. Visit passes each field with its name to a visitor, so a new field must be added there
 * as well to be seen by it.
 */
#pragma once

#include <string>

#include "data/EventCondition.h"
#include "data/EventEffect.h"
#include "data/RecordFields.h"

namespace korv::data {

/// A random event: told in a window and acting at once, or announced in the journal and running
/// for `life` days. Saved whole in the running-event list and the journal's event list.
class DirectEvent : public RecordFields<DirectEvent> {
public:
    int Id() const { return id; }
    void SetId(int v) { id = v; }
    bool Positive() const { return positive; }
    void SetPositive(bool v) { positive = v; }
    EventCondition Condition() const { return condition; }
    void SetCondition(EventCondition v) { condition = v; }
    bool InWindow() const { return inWindow; }
    void SetInWindow(bool v) { inWindow = v; }
    EventEffect Effect() const { return effect; }
    void SetEffect(EventEffect v) { effect = v; }
    int Frequency() const { return frequency; }
    void SetFrequency(int v) { frequency = v; }
    int ValueMin() const { return valueMin; }
    // Stored as given, without a comparison with valueMax.
    void SetValueMin(int v) { valueMin = v; }
    int ValueMax() const { return valueMax; }
    void SetValueMax(int v) { valueMax = v; }
    int Life() const { return life; }
    void SetLife(int v) { life = v; }

    std::string ToString() const;

    // Compares life too, so an event whose days have been changed no longer equals the copy it was
    // made from.
    bool operator==(const DirectEvent&) const = default;

private:
    friend RecordFields<DirectEvent>;

    // Works on const and non-const events alike, as Self takes the constness of the object passed
    // in.
    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("id", self.id);
        v("positive", self.positive);
        v("condition", self.condition);
        v("inWindow", self.inWindow);
        v("effect", self.effect);
        v("frequency", self.frequency);
        v("valueMin", self.valueMin);
        v("valueMax", self.valueMax);
        v("life", self.life);
    }

    int id = 0;
    bool positive = false;
    EventCondition condition = EventCondition::NONE;
    bool inWindow = false;
    // Unlike condition, this does not start at NONE: an event whose effect was not set reads as
    // LOSE_RARE_ITEM.
    EventEffect effect = EventEffect::LOSE_RARE_ITEM;
    int frequency = 0;
    int valueMin = 0;
    int valueMax = 0;
    int life = 0;
};

}  // namespace korv::data
