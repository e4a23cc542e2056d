#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Routine.h"
#include "services/GamesService.h"

namespace korv::services {

/// The one games-service manager of the run: it activates the service, signs the player in when
/// the preferences ask for it, and runs the two cloud operations (upload the local save to the
/// snapshot, download the snapshot into the local save), each announced once to the subscribers.
class GameServicesManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "GameServicesManager";
    static constexpr const char* CLOUD_FILENAME = "KV_1";
    static constexpr double CLOUD_TIMEOUT = 10;
    static constexpr double CHECK_EVERY_SECONDS = 0.5;
    static void Describe(engine::TypeBuilder&) {}

    using CloudOperationResultCallback = std::function<void(bool isOk)>;
    /// Takes the JSON of a downloaded game on the main thread; true when the game was written over
    /// the local save and is the one to continue.
    using CloudGameReceiver = std::function<bool(const std::string& json)>;

    static GameServicesManager* Instance();

    bool Authenticated() const;
    std::string UserName() const;
    void Login();
    void ProcessAuthentication(bool authSuccess);
    void Logout();
    void LoginButton();
    void ShowAchievements();
    void ShowLeaderboards();
    bool DownloadCloudButtonIsOk() const;
    bool UploadCloudButtonIsOk() const;
    bool LeaderboardButtonIsOk() const;

    /// The snapshot is described with the text given (the cloud file's description).
    void UploadToCloud(const std::string& description);
    /// The saved-game picker carries the title given.
    void DownloadFromCloud(const std::string& pickerTitle);

    /// A subscription to OnCloudOperation; the number is for Unsubscribe.
    int SubscribeCloudOperation(CloudOperationResultCallback callback);
    void UnsubscribeCloudOperation(int subscription);
    /// The main menu while it is open; none drops it.
    void SetCloudGameReceiver(CloudGameReceiver receiver);

    bool IsSaving() const { return isSaving; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Starts a new operation: the previous one's answers are from now on late.
    std::uint64_t BeginOperation(bool saving);
    /// False (logged) for the answer of an operation that is no longer the running one.
    bool IsCurrent(std::uint64_t token, std::string_view answer) const;
    void OpenSnapshot(std::uint64_t token, const std::string& description);
    void CommitLocalSave(std::uint64_t token, const SavedGameMetadata& snapshot,
                         const std::string& description);
    void ReadSnapshot(std::uint64_t token, const SavedGameMetadata& snapshot);
    void Succeed(std::uint64_t token);
    void Fail(std::uint64_t token);
    engine::Routine WaitForCloudOperation(std::uint64_t token);
    void OnCloudOperation(bool isOk);

    /// The callback, called only while this manager exists: the service outlives it.
    template <class F>
    auto WhileAlive(F callback) {
        return [guard = std::weak_ptr<bool>(alive), callback = std::move(callback)](auto&&... answer) {
            if (guard.lock())
                callback(std::forward<decltype(answer)>(answer)...);
        };
    }

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::shared_ptr<GamesService> service;
    bool claimed = false;
    bool isSaving = false;
    bool cloudSuccess = false;
    bool cloudFailure = false;
    std::uint64_t operation = 0;
    bool operationRunning = false;
    std::map<int, CloudOperationResultCallback> subscribers;
    int nextSubscription = 1;
    CloudGameReceiver cloudGameReceiver;
};

}  // namespace korv::services
