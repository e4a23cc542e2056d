#include "day/MGD_MainGame.h"

#include "day/MainGameDirector.h"
#include "day/NPCQueue.h"

namespace korv::day {

// The scene's customer queue, which ends the day when its last customer has gone.
void MGD_MainGame::OnStateEnter(engine::Animator&) {
    const bool load = MainGameDirector::Instance()->IsLoad();
    if (auto* queue = NPCQueue::Instance()) {
        queue->SetOnEndDay([] {
            if (auto* director = MainGameDirector::Instance())
                director->GoToEndDay();
        });
        queue->Initialize(load);
    }
}

}  // namespace korv::day
