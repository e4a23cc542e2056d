/*
 * Runs the morning's two event draws and records them in the running game. A journal event only
 * joins the game's running list here, while a window event takes effect at once and yields a
 * message. Both draws are kept in members that the next Initialize overwrites, with nothing if no
 * event came.
 */
#include "rules/DirectEventManager.h"

#include <stdexcept>

#include "rules/DirectEventService.h"
#include "rules/GameManager.h"
#include "text/TextManager.h"

namespace korv::rules {

DirectEventManager* DirectEventManager::instance = nullptr;

DirectEventManager::DirectEventManager() {
    if (!instance)
        instance = this;
}

DirectEventManager::~DirectEventManager() {
    // A second manager never became the instance, so its end must not clear the first one's place.
    if (instance == this)
        instance = nullptr;
}

std::optional<data::StartDayWindowData> DirectEventManager::Initialize() {
    GameManager* games = GameManager::Instance();
    if (!games)
        throw std::logic_error("The morning's events need a game manager");
    data::Game& game = games->Game();

    journalEvent = DirectEventService::GenerateJournalDirectEvent();
    if (journalEvent) {
        // Added before the window event is drawn and applied, so the journal event is already
        // running by then.
        game.DirectEventList().push_back(*journalEvent);
        game.GameStats().IncrementEvents(false, journalEvent->Positive());
    }

    windowEvent = DirectEventService::GenerateWindowDirectEvent();
    if (!windowEvent)
        return std::nullopt;
    game.GameStats().IncrementEvents(true, windowEvent->Positive());
    const EventEffectResult result =
        DirectEventService::ApplyEventEffect(windowEvent->Effect(), windowEvent->ValueMax());
    // The message tells what really changed: fewer items or staff than the row's value when the
    // shop had fewer, none when no skill could move.
    data::DirectEvent told = *windowEvent;
    // Changed on a copy, so WindowEvent() still returns the row as drawn. Both limits get the same
    // amount, so the text has a single figure.
    told.SetValueMin(result.amount);
    told.SetValueMax(result.amount);
    return data::StartDayWindowData(
        text::TextManager::DirectEventTitle(told),
        text::TextManager::GenerateEventAdDescription(told, result.details.value_or("")),
        windowEvent->Positive() ? data::WindowAudioType::POSITIVE_EVENT
                                : data::WindowAudioType::NEGATIVE_EVENT);
}

}  // namespace korv::rules
