#include "day/MGD_MainGame.h"

#include "day/DayHooks.h"
#include "day/MainGameDirector.h"

namespace korv::day {

void MGD_MainGame::OnStateEnter(engine::Animator&) {
    if (auto* queue = DayHooks::Current().shopDay)
        queue->Initialize(MainGameDirector::Instance()->IsLoad());
}

}  // namespace korv::day
