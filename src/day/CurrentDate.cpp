/*
 * Start looks up the two child labels that Describe declares, then starts an endless routine that
 * rewrites both when the day changes. Both oldDay and CurrentDay give -1 without a game, so
 * nothing is written until one exists.
 */
#include "day/CurrentDate.h"

#include <string>

#include "data/Utils.h"
#include "engine/GameObject.h"
#include "rules/GameManager.h"

namespace korv::day {

void CurrentDate::Describe(engine::TypeBuilder& type) {
    type.FindsChild(DAY_LABEL).FindsChild(WEEK_LABEL);
}

void CurrentDate::Start() {
    if (auto* day = Owner().Find(DAY_LABEL))
        dayString = day->GetComponent<engine::Text>();
    if (auto* week = Owner().Find(WEEK_LABEL))
        weekString = week->GetComponent<engine::Text>();
    StartRoutine(WatchDay());
}

int CurrentDate::CurrentDay() {
    auto* games = rules::GameManager::Instance();
    return games && games->HasGame() ? games->Game().Day() : -1;
}

engine::Routine CurrentDate::WatchDay() {
    for (;;) {
        engine::WaitUntil changed{[this] { return CurrentDay() != oldDay; }};
        co_await changed;
        // Stored before the labels are written, so the next wait rests until another change. Day
        // 10 shows 3 and week 2.
        oldDay = CurrentDay();
        if (dayString)
            dayString->SetText(std::to_string(data::Utils::GetDayOfWeekNumber(oldDay)));
        if (weekString)
            weekString->SetText(std::to_string(data::Utils::GetWeekNumber(oldDay)));
    }
}

}  // namespace korv::day
