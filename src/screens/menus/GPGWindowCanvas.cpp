/*
 * Keeps the games-service window in step with the sign-in state and runs the cloud transfers.
 * Awake finds the controls by path and starts a routine that repaints them whenever authentication
 * changes. A transfer opens a progress window and then calls the service manager; the outcome
 * comes back through the subscription made in OnEnable, and its handler replaces the progress
 * window with a result window. The handle to the progress window also tells the back key whether
 * it may close this one.
 */
#include "screens/menus/GPGWindowCanvas.h"

#include "data/Platform.h"
#include "engine/SceneGraph.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/GenericOkCancelWindowCanvas.h"
#include "screens/menus/GenericWindow.h"
#include "services/GameServicesManager.h"
#include "storage/SaveService.h"
#include "text/WindowTexts.h"

namespace korv::screens::menus {

using services::GameServicesManager;
using text::WindowTexts;

namespace {

// A missing object or button gives an empty handle, which SetInteractable skips, so the rest of
// the window still works.
engine::Handle<engine::Button> ButtonAt(engine::GameObject& root, const char* path) {
    auto* object = root.Find(path);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

void SetInteractable(const engine::Handle<engine::Button>& button, bool interactable) {
    if (auto* control = button.Get())
        control->SetInteractable(interactable);
}

bool Authenticated() {
    auto* manager = GameServicesManager::Instance();
    return manager && manager->Authenticated();
}

}  // namespace

void GPGWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Property("warningSound", &GPGWindowCanvas::warningSound)
        .Property("overrideGameWindow", &GPGWindowCanvas::overrideGameWindow)
        .Property("completedWindow", &GPGWindowCanvas::completedWindow)
        .Handler("GPGLoginButton", &GPGWindowCanvas::GPGLoginButton)
        .Handler("GPGAchievementsButton", &GPGWindowCanvas::GPGAchievementsButton)
        .Handler("GPGLeaderboardsButton", &GPGWindowCanvas::GPGLeaderboardsButton)
        .Handler("UploadToCloud", &GPGWindowCanvas::UploadToCloud)
        .Handler("DownloadFromCloud", &GPGWindowCanvas::DownloadFromCloud)
        .Handler("XButton", &GPGWindowCanvas::XButton)
        .Handler("CloseByBackButton", &GPGWindowCanvas::CloseByBackButton);
}

void GPGWindowCanvas::Awake() {
    sfx = GetComponent<engine::AudioSource>();
    if (auto* object = Owner().Find(TITLE_PATH))
        title = object->GetComponent<engine::Text>();
    loginLogoutButtonObject = ButtonAt(Owner(), LOGIN_PATH);
    if (auto* login = Owner().Find(LOGIN_PATH))
        loginLogoutLabel = login->GetComponentInChildren<engine::Text>(true);
    uploadToCloudButton = ButtonAt(Owner(), UPLOAD_PATH);
    downloadFromCloudButton = ButtonAt(Owner(), DOWNLOAD_PATH);
    achievementsButton = ButtonAt(Owner(), ACHIEVEMENTS_PATH);
    leaderboardsButton = ButtonAt(Owner(), LEADERBOARDS_PATH);
    // Started last, because its first pass writes to the handles filled above.
    StartRoutine(RefreshWhenSignInChanges());
}

void GPGWindowCanvas::OnEnable() {
    // The callback captures this component directly, so OnDisable has to remove it before the
    // component goes away.
    if (auto* manager = GameServicesManager::Instance())
        subscription = manager->SubscribeCloudOperation([this](bool isOk) { GPGOperationSuccesful(isOk); });
}

void GPGWindowCanvas::OnDisable() {
    if (auto* manager = GameServicesManager::Instance(); manager && subscription)
        manager->UnsubscribeCloudOperation(subscription);
    // Zero means no subscription, so a second disable has nothing to remove.
    subscription = 0;
}

engine::Routine GPGWindowCanvas::RefreshWhenSignInChanges() {
    for (;;) {
        const bool noted = Authenticated();
        Refresh(noted);
        // The wait compares the live state with the one just painted. After painting signed-out,
        // it sleeps until Authenticated turns true, then the loop paints signed-in and waits for
        // the opposite change.
        co_await engine::WaitUntil{[noted] { return Authenticated() != noted; }};
    }
}

void GPGWindowCanvas::Refresh(bool authenticated) {
    auto* manager = GameServicesManager::Instance();
    if (auto* text = title.Get())
        text->SetText(authenticated && manager ? manager->UserName() : WindowTexts::GPGWindowNotLoggedIn());
    if (auto* label = loginLogoutLabel.Get())
        label->SetText(WindowTexts::GPGLogin(authenticated));
    // Where the system signs the player in, the game cannot sign out.
    const data::Platform platform = data::PlatformProfile::Current();
    // Signed out, the button is enabled on every platform so the player can sign in. Signed in, it
    // is disabled on iPhone and desktop and stays enabled elsewhere.
    SetInteractable(loginLogoutButtonObject, !(authenticated && (platform == data::Platform::IPhone ||
                                                                 platform == data::Platform::Desktop)));
    SetInteractable(achievementsButton, authenticated);
    SetInteractable(leaderboardsButton, authenticated);
    const bool cloud = manager && manager->DownloadCloudButtonIsOk();
    // An upload needs a local save to send, while a download needs only the cloud, since it brings
    // the save with it.
    SetInteractable(uploadToCloudButton, cloud && storage::SaveService::SavegameExists());
    SetInteractable(downloadFromCloudButton, cloud);
}

// The clip replaces the one on the shared audio source and stays there afterwards; an unset clip
// leaves the source untouched and silent.
void GPGWindowCanvas::PlayClip(const engine::ClipRef& clip) {
    if (auto* source = sfx.Get(); source && clip.clip) {
        source->SetClip(clip.clip);
        ScreenUtils::PlayEffectAudioSource(source);
    }
}

void GPGWindowCanvas::GPGLoginButton() {
    if (auto* manager = GameServicesManager::Instance())
        manager->LoginButton();
}

void GPGWindowCanvas::GPGAchievementsButton() {
    // Authentication is read again at the press, because the button keeps its last painted state
    // until the next refresh.
    if (auto* manager = GameServicesManager::Instance(); manager && manager->Authenticated())
        manager->ShowAchievements();
}

void GPGWindowCanvas::GPGLeaderboardsButton() {
    if (auto* manager = GameServicesManager::Instance(); manager && manager->Authenticated())
        manager->ShowLeaderboards();
}

void GPGWindowCanvas::OpenProcessingWindow() {
    auto* window = ScreenUtils::OpenWindowWith<GenericWindow>(GetEngine(), completedWindow);
    if (!window)
        return;
    // Only the result closes it: the back key must leave it alone.
    window->Owner().SetTag("");
    window->PrintOnWindow(WindowTexts::Wait(), WindowTexts::OperationInProgress(), false, false);
    // With no OK button either, the player cannot dismiss the window before the result arrives.
    window->DisableOkButton();
    processingWindow = &window->Owner();
}

void GPGWindowCanvas::UploadToCloud() {
    auto* manager = GameServicesManager::Instance();
    // Repeats the conditions under which Refresh enables the button, as they may have changed
    // since it was painted.
    if (!manager || !manager->DownloadCloudButtonIsOk() || !storage::SaveService::SavegameExists())
        return;
    // The progress window must open before the transfer starts. If the result arrived inside the
    // call, the reverse order would show the result first and then a progress window that nothing
    // closes.
    OpenProcessingWindow();
    manager->UploadToCloud(WindowTexts::GPGCloudFileDescription());
}

void GPGWindowCanvas::DownloadFromCloud(bool goAnyway) {
    auto* manager = GameServicesManager::Instance();
    if (!manager)
        return;
    // A download would replace the local save, so the first pass only warns and asks. The
    // question's OK button calls this method again with goAnyway true, which skips this branch;
    // with no local save the download starts straight away.
    if (storage::SaveService::SavegameExists() && !goAnyway) {
        PlayClip(warningSound);
        if (auto* question =
                ScreenUtils::OpenWindowWith<GenericOkCancelWindowCanvas>(GetEngine(), overrideGameWindow))
            question->InitializeForGPGDownloadOverrideLocalSave();
        return;
    }
    OpenProcessingWindow();
    manager->DownloadFromCloud(WindowTexts::GPGCloudSelectTitle());
}

void GPGWindowCanvas::GPGOperationSuccesful(bool isOk) {
    if (auto* window = processingWindow.Get())
        Scene().Destroy(*window);
    processingWindow = {};
    // The result uses the same prefab as the progress window but is a fresh instance, so the
    // cleared tag and disabled OK button do not carry over.
    auto* window = ScreenUtils::OpenWindowWith<GenericWindow>(GetEngine(), completedWindow);
    if (!window)
        return;
    if (isOk)
        window->PrintOnWindow(WindowTexts::Ok(), WindowTexts::OperationCompleted(), false, false);
    else
        window->PrintOnWindow(WindowTexts::Warning(), WindowTexts::OperationFailed(), false, false);
}

void GPGWindowCanvas::XButton() {
    Destroy(Owner());
}

void GPGWindowCanvas::CloseByBackButton() {
    // Once the result handler has emptied the handle, the back key closes this window again.
    if (!processingWindow.Get())
        XButton();
}

}  // namespace korv::screens::menus
