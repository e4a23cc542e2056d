#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/DirectEvent.h"
#include "data/EventCondition.h"
#include "data/EventEffect.h"
#include "data/Item.h"
#include "rules/EmployeeGenerator.h"

namespace korv::rules {

/// What an effect really did: the details text (names joined by ", "), none when there is
/// nothing to tell, and the amount that really changed (items, employees or skill points moved;
/// the value itself for cash, reputation and the modifiers).
struct EventEffectResult {
    std::optional<std::string> details;
    int amount = 0;
};

/// Draws the random events of a morning and resolves the effects of events, of the free gift,
/// of the auction sale and of one encounter answer. Stateless: it reads and changes the running
/// game through the managers.
class DirectEventService {
public:
    static constexpr float WINDOW_DIRECT_EVENT_PROBABILITY = 0.07f;
    static constexpr float JOURNAL_DIRECT_EVENT_PROBABILITY = 0.03f;
    static constexpr int MAXIMUM_ONGOING_JOURNAL_EVENT = 20;
    static constexpr float WIN_ACTIVE_EMPLOYEE_PROBABILITY = 0.3f;

    /// One chance test of the window's or the journal's chance.
    static bool CheckDirectEventProbability(bool window);
    static std::optional<data::DirectEvent> GenerateWindowDirectEvent();
    /// None while 20 or more events run, or when the drawn event already runs.
    static std::optional<data::DirectEvent> GenerateJournalDirectEvent();
    /// The chance test, the holding conditions, the sign, the weighted pick and the value draw.
    static std::optional<data::DirectEvent> GenerateDirectEvent(bool window);
    /// The conditions that hold now, in the enumeration's order.
    static std::vector<data::EventCondition> GetValidDirectEventConditions();

    /// Applies the effect at once; the details text, or none.
    static std::optional<std::string> ResolveEventEffect(data::EventEffect effect, int value);
    /// The same, telling also how much really changed.
    static EventEffectResult ApplyEventEffect(data::EventEffect effect, int value);

    /// Authentic, at most RARE, quality drawn.
    static data::Item GenerateNewWinItem(int level);
    /// Authentic, RARE to EPIC, quality drawn.
    static data::Item GenerateNewWinRareItem(int level);

    /// The employees of WIN_EMP; nullptr puts the customer generator back.
    static void UseEmployeeGenerator(EmployeeGenerator* generator);
};

}  // namespace korv::rules
