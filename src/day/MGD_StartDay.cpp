/*
 * Runs the start-of-day manager's Initialize, telling it whether LOAD is set, and then its
 * journal. The tip comes last, if windows are available and the player has not hidden it.
 */
#include "day/MGD_StartDay.h"

#include "day/DayHooks.h"
#include "day/MainGameDirector.h"
#include "day/StartDayManager.h"
#include "engine/Animator.h"
#include "storage/OptionsService.h"

namespace korv::day {

void MGD_StartDay::OnStateEnter(engine::Animator&) {
    StartDayManager& startDay = *StartDayManager::Instance();
    startDay.Initialize(MainGameDirector::Instance()->IsLoad());
    startDay.InitializeJournal();
    if (auto* windows = DayHooks::Current().windows;
        windows && !storage::OptionsService::IsTutorialTipHidden(data::TutorialTip::START_DAY))
        windows->ShowTutorialTip(data::TutorialTip::START_DAY);
}

}  // namespace korv::day
