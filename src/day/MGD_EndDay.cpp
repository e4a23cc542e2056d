/*
 * Empties the customer sprites' list, runs the end-of-day manager, then opens at most one window.
 * A tip that is not hidden wins, and the rating request is considered only without it.
 */
#include "day/MGD_EndDay.h"

#include "data/Platform.h"
#include "day/CustomerSprites.h"
#include "day/DayHooks.h"
#include "day/EndDayManager.h"
#include "rules/GameManager.h"
#include "storage/OptionsService.h"

namespace korv::day {

void MGD_EndDay::OnStateEnter(engine::Animator&) {
    if (CustomerSprites* sprites = CustomerSprites::Current())
        sprites->ClearSsList();
    EndDayManager::Instance()->Initialize();
    auto* windows = DayHooks::Current().windows;
    if (!windows)
        return;
    if (!storage::OptionsService::IsTutorialTipHidden(data::TutorialTip::END_DAY)) {
        windows->ShowTutorialTip(data::TutorialTip::END_DAY);
        return;
    }
    if (IsTimeForRateUs(rules::GameManager::Instance()->Game().Day()))
        windows->ShowRateUs();
}

bool MGD_EndDay::IsTimeForRateUs(int day) {
    const bool phone = data::PlatformProfile::Current() == data::Platform::Android ||
                       data::PlatformProfile::Current() == data::Platform::IPhone;
    // Days 49 and 98 pass, while day 50 leaves a remainder of 1 and does not.
    return phone && !storage::OptionsService::RateUsDisplayed() && day % RATE_US_DAYS == 0;
}

}  // namespace korv::day
