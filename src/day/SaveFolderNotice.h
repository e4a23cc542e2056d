#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace korv::storage {
class DataService;
}  // namespace korv::storage

namespace korv::day {

/// Tells the player in a message window that the data folder takes no writes, so the game cannot
/// be saved. It lives on the database manager's kept object; a scene change that takes the window
/// away brings it back in the next scene, until the player closes it.
class SaveFolderNotice : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "SaveFolderNotice";

    /// No data folder took the probe, or the content runs on the packaged file for want of a copy.
    static bool GameCannotBeSaved(const storage::DataService& content);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show();
    void StopListening();

    engine::Handle<engine::GameObject> window;
    bool shown = false;
    bool closedByPlayer = false;
    int sceneListener = -1;
};

}  // namespace korv::day
