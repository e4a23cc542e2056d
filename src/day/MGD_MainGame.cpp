#include "day/MGD_MainGame.h"

#include "day/DayHooks.h"
#include "day/MainGameDirector.h"
#include "day/NPCQueue.h"

namespace korv::day {

// The scene's customer queue when it holds one; else the shop day the program put in its hooks.
void MGD_MainGame::OnStateEnter(engine::Animator&) {
    const bool load = MainGameDirector::Instance()->IsLoad();
    if (auto* queue = NPCQueue::Instance()) {
        queue->SetOnEndDay([] {
            if (auto* director = MainGameDirector::Instance())
                director->GoToEndDay();
        });
        queue->Initialize(load);
    } else if (auto* shopDay = DayHooks::Current().shopDay) {
        shopDay->Initialize(load);
    }
}

}  // namespace korv::day
