#pragma once

#include <string>
#include <string_view>

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace korv::screens::menus {

/// The games-service window of the main menu: the player's name, sign-in and sign-out, the
/// service's achievements and leaderboards, and the cloud upload and download with their
/// progress and result windows.
class GPGWindowCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "GPGWindowCanvas";
    static constexpr const char* TITLE_PATH = "GenericWindow/Title";
    static constexpr const char* LOGIN_PATH = "GenericWindow/GPGLogin";
    static constexpr const char* UPLOAD_PATH = "GenericWindow/GPGUploadToCloud";
    static constexpr const char* DOWNLOAD_PATH = "GenericWindow/GPGDownloadFromCloud";
    static constexpr const char* ACHIEVEMENTS_PATH = "GenericWindow/GPGAchievements";
    static constexpr const char* LEADERBOARDS_PATH = "GenericWindow/GPGLeaderboards";
    static void Describe(engine::TypeBuilder& type);

    void GPGLoginButton();
    void GPGAchievementsButton();
    void GPGLeaderboardsButton();
    void UploadToCloud();
    void DownloadFromCloud(bool goAnyway);
    void GPGOperationSuccesful(bool isOk);
    void XButton();
    /// Ignored while an operation's progress window is open: only its result closes that window.
    void CloseByBackButton();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RefreshWhenSignInChanges();
    void Refresh(bool authenticated);
    void OpenProcessingWindow();
    void PlayClip(const engine::ClipRef& clip);

    engine::Handle<engine::Text> title, loginLogoutLabel;
    engine::Handle<engine::Button> loginLogoutButtonObject, uploadToCloudButton, downloadFromCloudButton,
        achievementsButton, leaderboardsButton;
    engine::Handle<engine::AudioSource> sfx;
    engine::ClipRef warningSound;
    std::string overrideGameWindow, completedWindow;
    engine::Handle<engine::GameObject> processingWindow;
    int subscription = 0;
};

}  // namespace korv::screens::menus
