/*
 * Runs sign-in and the two cloud-save operations as chains of asynchronous requests to the games
 * service, whose answers arrive through Poll, driven from Update. BeginOperation gives each
 * operation a token and starts a timed wait. The answer callbacks pass the token along: upload
 * opens the snapshot and commits the local save, download shows the picker, opens the snapshot and
 * reads it. The steps only set the success or failure flag; the wait notices it, ends the
 * operation and tells the subscribers. A token that is no longer current stops its chain.
 */
#include "services/GameServicesManager.h"

#include <fmt/format.h>

#include "data/AnalyticsService.h"
#include "data/Enum.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "engine/FrameTime.h"
#include "engine/SingleInstance.h"
#include "storage/GameJson.h"
#include "storage/OptionsService.h"
#include "storage/SaveService.h"

namespace korv::services {

namespace {

using data::Platform;

Platform Current() {
    return data::PlatformProfile::Current();
}

std::string StatusName(GamesServiceStatus status) {
    return data::EnumToString(status);
}

}  // namespace

GameServicesManager* GameServicesManager::Instance() {
    return engine::SingleInstance<GameServicesManager>::Instance();
}

void GameServicesManager::Awake() {
    // An instance whose claim fails keeps claimed false, so Start leaves its service null and the
    // sign-in and cloud methods have nothing to act on.
    claimed = engine::SingleInstance<GameServicesManager>::Claim(*this, true);
}

void GameServicesManager::Start() {
    if (!claimed)
        return;
    service = GamesService::Current();
    // Activation comes before Login, which may send the first request.
    service->Activate();
    if (storage::OptionsService::LoginWithSocialPlatform())
        Login();
}

void GameServicesManager::Update() {
    if (service)
        service->Poll(Time().GameTime());
}

void GameServicesManager::OnDestroy() {
    // This expires the weak pointer inside every WhileAlive callback, so an answer the service
    // delivers later is dropped without touching this object.
    alive.reset();
    if (!claimed)
        return;
    // Answers still on their way find no running operation and change nothing.
    ++operation;
    // Together with the new operation number this also ends a pending wait: its token no longer
    // matches, so it returns without announcing anything.
    operationRunning = false;
    subscribers.clear();
    cloudGameReceiver = nullptr;
}

bool GameServicesManager::Authenticated() const {
    return service && service->IsAuthenticated();
}

std::string GameServicesManager::UserName() const {
    return Authenticated() ? service->UserName() : std::string();
}

void GameServicesManager::Login() {
    // Desktop never signs in from here, and a player already signed in is not asked again.
    if ((Current() != Platform::Android && Current() != Platform::IPhone) || !service || Authenticated())
        return;
    service->Authenticate(WhileAlive([this](bool success) { ProcessAuthentication(success); }));
}

void GameServicesManager::ProcessAuthentication(bool authSuccess) {
    if (authSuccess) {
        // The stored preference makes the next Start sign in by itself.
        storage::OptionsService::SetLoginWithSocialPlatform(true);
        return;
    }
    data::Log::Error("Error, not authenticated");
    // On Android a failed sign-in turns the automatic attempt off until a later success; on iPhone
    // the preference stays as it was.
    if (Current() == Platform::Android)
        storage::OptionsService::SetLoginWithSocialPlatform(false);
}

void GameServicesManager::Logout() {
    if (service)
        service->SignOut();
    // Cleared even when there is no service, so the next Start does not sign the player back in.
    storage::OptionsService::SetLoginWithSocialPlatform(false);
}

void GameServicesManager::LoginButton() {
    if (Authenticated())
        Logout();
    else
        Login();
}

void GameServicesManager::ShowAchievements() {
    if (Authenticated())
        service->ShowAchievementsUI();
}

void GameServicesManager::ShowLeaderboards() {
    if (Authenticated())
        service->ShowLeaderboardUI();
}

bool GameServicesManager::DownloadCloudButtonIsOk() const {
    if (Current() == Platform::Desktop)
        return false;
    // On iPhone the button is offered without a sign-in; if the service then refuses the request,
    // the operation ends as a failure through its status.
    return Current() == Platform::IPhone || Authenticated();
}

bool GameServicesManager::UploadCloudButtonIsOk() const {
    return DownloadCloudButtonIsOk() && storage::SaveService::SavegameExists();
}

bool GameServicesManager::LeaderboardButtonIsOk() const {
    return Authenticated();
}

int GameServicesManager::SubscribeCloudOperation(CloudOperationResultCallback callback) {
    // Numbers count up from 1 and are not reused, so an old number cannot remove a newer
    // subscriber. The first call stores under 1, returns 1 and leaves 2 for the next.
    subscribers[nextSubscription] = std::move(callback);
    return nextSubscription++;
}

void GameServicesManager::UnsubscribeCloudOperation(int subscription) {
    subscribers.erase(subscription);
}

void GameServicesManager::SetCloudGameReceiver(CloudGameReceiver receiver) {
    cloudGameReceiver = std::move(receiver);
}

std::uint64_t GameServicesManager::BeginOperation(bool saving) {
    // The flags are shared by all operations, so they are reset before the new token exists and
    // before the wait can read them.
    isSaving = saving;
    cloudSuccess = false;
    cloudFailure = false;
    operationRunning = true;
    // Raising the number makes every earlier token stale, which silences both the older answers
    // and the older wait.
    const std::uint64_t token = ++operation;
    StartRoutine(WaitForCloudOperation(token));
    return token;
}

bool GameServicesManager::IsCurrent(std::uint64_t token, std::string_view answer) const {
    // The token alone is not enough: after a timeout it still equals the operation number, and
    // only operationRunning shows that the result has already been announced.
    if (token == operation && operationRunning)
        return true;
    data::Log::Warning(fmt::format("Ignoring the answer \"{}\" of cloud operation {}: it came after its end",
                                   answer, token));
    return false;
}

void GameServicesManager::Succeed(std::uint64_t token) {
    if (token == operation)
        cloudSuccess = true;
}

void GameServicesManager::Fail(std::uint64_t token) {
    if (token == operation)
        cloudFailure = true;
}

void GameServicesManager::UploadToCloud(const std::string& description) {
    // The button's conditions are checked again because they may have changed since it was drawn.
    // A refused call starts no operation, so subscribers hear nothing.
    if (!service || !DownloadCloudButtonIsOk() || !storage::SaveService::SavegameExists())
        return;
    const std::uint64_t token = BeginOperation(true);
    OpenSnapshot(token, description);
}

void GameServicesManager::DownloadFromCloud(const std::string& pickerTitle) {
    if (!service || !DownloadCloudButtonIsOk())
        return;
    // The wait starts before the picker opens, so the time spent choosing counts towards
    // CLOUD_TIMEOUT.
    const std::uint64_t token = BeginOperation(false);
    service->ShowSelectSavedGameUI(
        pickerTitle, WhileAlive([this, token](GamesServiceStatus status, SavedGameMetadata) {
            if (!IsCurrent(token, "saved game selected"))
                return;
            // Closing the picker is a normal way out: it fails the operation without an error in
            // the log.
            if (status == GamesServiceStatus::CANCELED)
                return Fail(token);
            if (status != GamesServiceStatus::SUCCESS) {
                data::Log::Error("Error selecting save game: " + StatusName(status));
                return Fail(token);
            }
            // Only the picker's status matters here; the snapshot opened is the one named
            // CLOUD_FILENAME. A download has no description to write.
            OpenSnapshot(token, {});
        }));
}

void GameServicesManager::OpenSnapshot(std::uint64_t token, const std::string& description) {
    // The description is captured by value because the answer comes from a later Poll, after the
    // caller's string may be gone.
    service->OpenSavedGame(CLOUD_FILENAME, WhileAlive([this, token, description](GamesServiceStatus status,
                                                                                 SavedGameMetadata snapshot) {
                               if (!IsCurrent(token, "saved game opened"))
                                   return;
                               if (status != GamesServiceStatus::SUCCESS) {
                                   data::Log::Error("Error opening game: " + StatusName(status));
                                   return Fail(token);
                               }
                               // isSaving can be trusted here because IsCurrent has just shown
                               // that the operation which set it is still the running one.
                               if (isSaving)
                                   CommitLocalSave(token, snapshot, description);
                               else
                                   ReadSnapshot(token, snapshot);
                           }));
}

void GameServicesManager::CommitLocalSave(std::uint64_t token, const SavedGameMetadata& snapshot,
                                          const std::string& description) {
    std::optional<data::Game> game = storage::SaveService::LoadGame();
    std::optional<std::vector<std::uint8_t>> bytes;
    if (game)
        bytes = storage::GameJson::ToJsonBytes(*game);
    // Covers both a save that could not be loaded and one that gave no JSON, so an empty upload
    // never replaces the cloud copy.
    if (!bytes || bytes->empty()) {
        data::Log::Error("SavedGameOpened: ToJsonBytes is null or empty");
        data::AnalyticsService::ReportError("SAVE_CL", "SavedGameOpened empty bytes");
        return Fail(token);
    }
    // The played time goes along because the service settles conflicts between versions by the
    // longest one.
    service->CommitUpdate(snapshot, game->TimePlayed(), description, std::move(*bytes),
                          WhileAlive([this, token](GamesServiceStatus status) {
                              if (!IsCurrent(token, "saved game written"))
                                  return;
                              if (status == GamesServiceStatus::SUCCESS)
                                  return Succeed(token);
                              data::Log::Error("Error saving game: " + StatusName(status));
                              Fail(token);
                          }));
}

void GameServicesManager::ReadSnapshot(std::uint64_t token, const SavedGameMetadata& snapshot) {
    service->ReadSavedGameData(
        snapshot, WhileAlive([this, token](GamesServiceStatus status, std::vector<std::uint8_t> bytes) {
            if (!IsCurrent(token, "saved game read"))
                return;
            if (status != GamesServiceStatus::SUCCESS) {
                data::Log::Error("Error reading game: " + StatusName(status));
                return Fail(token);
            }
            // Without a receiver nobody can take the game over, so the download counts as failed
            // even though the bytes arrived.
            if (bytes.empty() || !cloudGameReceiver)
                return Fail(token);
            // The receiver decides the outcome: reading the bytes is a success only once it
            // reports the local save as written.
            if (cloudGameReceiver(std::string(bytes.begin(), bytes.end())))
                Succeed(token);
            else
                Fail(token);
        }));
}

// Checks the flags every CHECK_EVERY_SECONDS, so an answer at 0.7 seconds is announced at the
// check around 1.0. The limit is strict: a check at exactly 10 seconds goes round once more.
engine::Routine GameServicesManager::WaitForCloudOperation(std::uint64_t token) {
    const double start = Time().GameTime();
    for (;;) {
        co_await engine::WaitForSeconds{CHECK_EVERY_SECONDS};
        // A newer operation has its own wait, which announces it.
        if (token != operation)
            co_return;
        if (cloudSuccess || cloudFailure || Time().GameTime() - start > CLOUD_TIMEOUT)
            break;
    }
    if (!cloudSuccess && !cloudFailure)
        data::Log::Warning(
            fmt::format("Cloud operation {} had no answer in {} seconds", token, CLOUD_TIMEOUT));
    // Cleared before the announcement, because a subscriber may start a new operation from its
    // callback and that one must keep its running mark.
    operationRunning = false;
    OnCloudOperation(cloudSuccess);
}

void GameServicesManager::OnCloudOperation(bool isOk) {
    // Copies: a subscriber may unsubscribe while it is called.
    auto called = subscribers;
    // The lookup in the live map skips a subscriber removed by an earlier callback; one added
    // during the announcement is not in the copy and waits for the next result.
    for (auto& [subscription, callback] : called)
        if (subscribers.count(subscription) && callback)
            callback(isOk);
}

}  // namespace korv::services
