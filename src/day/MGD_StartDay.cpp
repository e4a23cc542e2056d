#include "day/MGD_StartDay.h"

#include "day/DayHooks.h"
#include "day/MainGameDirector.h"
#include "day/StartDayManager.h"
#include "engine/Animator.h"
#include "engine/SceneGraph.h"
#include "storage/OptionsService.h"

namespace korv::day {

void MGD_StartDay::OnStateEnter(engine::Animator& animator) {
    StartDayManager::Instance()->Initialize(MainGameDirector::Instance()->IsLoad());
    if (auto* journal = animator.Scene().Find(StartDayManager::JOURNAL_CANVAS_NAME))
        journal->SendMessage("Initialize");
    if (auto* windows = DayHooks::Current().windows;
        windows && !storage::OptionsService::IsTutorialTipHidden(data::TutorialTip::START_DAY))
        windows->ShowTutorialTip(data::TutorialTip::START_DAY);
}

}  // namespace korv::day
