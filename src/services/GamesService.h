#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/GamesServiceStatus.h"

namespace korv::services {

/// One saved game of the service, as it was opened or picked.
struct SavedGameMetadata {
    std::string name{};
    double playedSeconds = 0;
    std::string description{};
};

/// The games service as the game uses it: the signed-in player, achievements, leaderboards and
/// saved games. Every answer comes through its callback on the main thread, from Poll, never
/// inside the call that asked; a request made while signed out answers NOT_AUTHENTICATED (false).
class GamesService {
public:
    using Done = std::function<void(bool success)>;
    using StatusDone = std::function<void(GamesServiceStatus)>;
    using SavedGameDone = std::function<void(GamesServiceStatus, SavedGameMetadata)>;
    using BytesDone = std::function<void(GamesServiceStatus, std::vector<std::uint8_t>)>;

    virtual ~GamesService() = default;

    /// The service of the run: the one given to Use, else the local one over its default folder.
    static std::shared_ptr<GamesService> Current();
    /// Puts a service in place for the run (or a test); none brings the default back.
    static void Use(std::shared_ptr<GamesService> service);

    /// Configures the service with saved games and makes it the platform's social service.
    virtual void Activate() = 0;
    virtual void Authenticate(Done done) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// The signed-in player's display name; empty when signed out.
    virtual std::string UserName() const = 0;
    virtual void SignOut() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;

    /// Progress 100 unlocks the achievement, 0 reveals it; identifiers are the service's own.
    virtual void ReportProgress(const std::string& achievementId, double progress, Done done) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps, Done done) = 0;
    /// The board keeps the best (highest) score of the player.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;

    /// The picker shows at most one game, offers no creation and allows deletion; CANCELED when
    /// the player closes it.
    virtual void ShowSelectSavedGameUI(const std::string& title, SavedGameDone done) = 0;
    /// Opens (or creates) the saved game, from the cache else the network; a conflict keeps the
    /// version with the longest played time.
    virtual void OpenSavedGame(const std::string& name, SavedGameDone done) = 0;
    virtual void ReadSavedGameData(const SavedGameMetadata& game, BytesDone done) = 0;
    /// Replaces the saved game's bytes and metadata whole.
    virtual void CommitUpdate(const SavedGameMetadata& game, double playedSeconds,
                              const std::string& description, std::vector<std::uint8_t> bytes,
                              StatusDone done) = 0;

    /// Hands the answers that are due at `now` (seconds on the caller's clock) to their callbacks;
    /// called once a frame on the main thread.
    virtual void Poll(double now) = 0;
};

}  // namespace korv::services
