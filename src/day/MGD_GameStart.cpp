/*
 * Chooses the director's call from the phase stored in the current game. NULL_ takes the plain
 * GoTo call; the three saved phases take Load calls, which also raise the LOAD flag.
 */
#include "day/MGD_GameStart.h"

#include <stdexcept>

#include "day/MainGameDirector.h"
#include "rules/GameManager.h"

namespace korv::day {

void MGD_GameStart::OnStateEnter(engine::Animator&) {
    auto* director = MainGameDirector::Instance();
    switch (const auto phase = rules::GameManager::Instance()->Game().GamePhase()) {
        case data::GamePhase::NULL_:
            return director->GoToStartDay();
        case data::GamePhase::StartDay:
            return director->LoadStartDay();
        case data::GamePhase::MainGame:
            return director->LoadMainGame();
        case data::GamePhase::EndDay:
            return director->LoadEndDay();
        // A phase without a case fails loudly here, with its name in the message.
        default:
            throw std::invalid_argument("GamePhase " + data::EnumToString(phase) +
                                        " not handled in MGD_GameStart!");
    }
}

}  // namespace korv::day
