#include "day/SaveFolderNotice.h"

#include "data/Log.h"
#include "day/DayHooks.h"
#include "engine/Engine.h"
#include "rules/GameManager.h"
#include "storage/DataFolders.h"
#include "storage/DataService.h"
#include "text/WindowTexts.h"

namespace korv::day {

namespace {

std::string FolderName() {
    return storage::DataFolders::Intended().string();
}

}  // namespace

bool SaveFolderNotice::GameCannotBeSaved(const storage::DataService& content) {
    return !storage::DataFolders::First() || content.IsReadOnly();
}

void SaveFolderNotice::Awake() {
    data::Log::Warning("The game cannot be saved: the data folder takes no writes: " + FolderName());
    // The listener also hears the scene being built now, so the first window opens with it.
    sceneListener = GetEngine().AddSceneLoadedListener([this](const std::string&) { Show(); });
}

// The window dies with its scene only inside a load, which shows it again at once; one that is
// gone at an update was closed by the player.
void SaveFolderNotice::Update() {
    if (shown && !window) {
        closedByPlayer = true;
        StopListening();
    }
}

void SaveFolderNotice::OnDestroy() {
    StopListening();
}

void SaveFolderNotice::Show() {
    if (closedByPlayer || window)
        return;
    auto* windows = DayHooks::Current().windows;
    if (!windows)
        return;
    window = windows->OpenMessage(rules::GameManager::ERROR_WINDOW_TITLE,
                                  text::WindowTexts::DataFolderNotWritable(FolderName()), std::nullopt);
    shown = static_cast<bool>(window);
}

void SaveFolderNotice::StopListening() {
    if (sceneListener < 0)
        return;
    GetEngine().RemoveSceneLoadedListener(sceneListener);
    sceneListener = -1;
}

}  // namespace korv::day
