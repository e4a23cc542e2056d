#pragma once

#include <optional>

#include "data/DirectEvent.h"
#include "data/StartDayWindowData.h"

namespace korv::rules {

/// The morning's random events of the main-game scene: the day's journal event and window event,
/// kept until the next morning draw. The scene's component owns it.
class DirectEventManager {
public:
    /// Becomes the instance unless one is already in place.
    DirectEventManager();
    ~DirectEventManager();
    DirectEventManager(const DirectEventManager&) = delete;
    DirectEventManager& operator=(const DirectEventManager&) = delete;

    static DirectEventManager* Instance() { return instance; }

    /// The journal draw (a new running event), then the window draw, resolved at once; the window
    /// event's start-of-day message, or none.
    std::optional<data::StartDayWindowData> Initialize();

    const std::optional<data::DirectEvent>& JournalEvent() const { return journalEvent; }
    const std::optional<data::DirectEvent>& WindowEvent() const { return windowEvent; }

private:
    static DirectEventManager* instance;

    std::optional<data::DirectEvent> windowEvent;
    std::optional<data::DirectEvent> journalEvent;
};

}  // namespace korv::rules
