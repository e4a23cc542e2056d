#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "services/GamesService.h"

namespace korv::services {

/// A games service kept in a folder of its own, as a second device signed in to the same player
/// would see it: the profile, the saved games, the achievements and the leaderboards, each file
/// replaced whole. File work runs on one worker thread; answers wait on the main thread's clock
/// until they are due and then reach their callbacks from Poll.
class LocalGamesService : public GamesService {
public:
    struct Settings {
        std::filesystem::path folder{};
        /// Seconds (on Poll's clock) between a request and its answer: a slow or silent service.
        double answerDelaySeconds = 0;
        /// Every request but sign-in answers INTERNAL_ERROR and changes nothing.
        bool failing = false;
        /// The player cannot sign in: every sign-in fails and the service starts signed out.
        bool signedOut = false;
        /// The name the profile is made with at the first sign-in.
        std::string displayName = "Player";
    };

    /// What the service knows of one achievement.
    struct AchievementState {
        bool revealed = false;
        bool unlocked = false;
        int steps = 0;
    };

    static constexpr const char* PROFILE_FILENAME = "profile.json";
    static constexpr const char* ACHIEVEMENTS_FILENAME = "achievements.json";
    static constexpr const char* LEADERBOARDS_FILENAME = "leaderboards.json";
    static constexpr const char* SAVED_GAMES_FOLDER = "saves";

    explicit LocalGamesService(Settings settings);
    ~LocalGamesService() override;
    LocalGamesService(const LocalGamesService&) = delete;
    LocalGamesService& operator=(const LocalGamesService&) = delete;

    /// Beside the data folder: "<data folder>-games-service".
    static std::filesystem::path DefaultFolder();

    void Activate() override;
    void Authenticate(Done done) override;
    bool IsAuthenticated() const override;
    std::string UserName() const override;
    void SignOut() override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    void ReportProgress(const std::string& achievementId, double progress, Done done) override;
    void IncrementAchievement(const std::string& achievementId, int steps, Done done) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
    void ShowSelectSavedGameUI(const std::string& title, SavedGameDone done) override;
    void OpenSavedGame(const std::string& name, SavedGameDone done) override;
    void ReadSavedGameData(const SavedGameMetadata& game, BytesDone done) override;
    void CommitUpdate(const SavedGameMetadata& game, double playedSeconds, const std::string& description,
                      std::vector<std::uint8_t> bytes, StatusDone done) override;
    void Poll(double now) override;

    /// Blocks until the worker has done every request made so far (their answers may still wait
    /// for their time); for shutdown and tests.
    void WaitIdle();

    /// What the folder holds now, read on the caller's thread after WaitIdle.
    std::optional<AchievementState> Achievement(const std::string& achievementId) const;
    std::optional<std::int64_t> Score(const std::string& leaderboardId) const;
    /// The file of one saved game: its metadata and its bytes; none for a name that is not a
    /// plain identifier (letters, digits, '_' and '-').
    std::optional<std::filesystem::path> SavedGamePath(const std::string& name) const;

    const Settings& GetSettings() const { return settings; }

private:
    struct Job {
        double dueAt = 0;
        std::function<std::function<void()>()> work;
        /// The answer when the work throws: a damaged file still gets its request an answer.
        std::function<void()> failed;
    };
    struct Answer {
        double dueAt = 0;
        std::function<void()> deliver;
    };

    void Enqueue(std::function<std::function<void()>()> work, std::function<void()> failed);
    void WorkerLoop();

    Settings settings;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    std::deque<Answer> answers;
    bool busy = false;
    bool stopping = false;
    double lastPoll = 0;
    bool authenticated = false;
    std::string userName;
    std::thread worker;
};

}  // namespace korv::services
