#pragma once

#include "day/DayHooks.h"

namespace korv::services {
class GameServicesManager;
}

namespace korv::day {

/// The day's posts and cloud button through the games service: the achievements and leaderboards
/// of the running game, and the games-service manager's state and upload. Without a manager the
/// buttons are unusable and nothing is posted.
class DayGameServices final : public DayServices {
public:
    ~DayGameServices() override;

    void UpdateDailyAchievements(bool infiniteMode) override;
    void UpdateWeeklyAchievements(bool infiniteMode) override;
    void UpdateWeeklyLeaderboards(int day, bool infiniteMode, int totalEarnings, int weekMaxSalePrice,
                                  const std::string& nickName) override;
    bool UploadCloudButtonIsOk() override;
    bool LeaderboardButtonIsOk() override;
    bool Authenticated() override;
    void ShowLeaderboards() override;
    /// The end of day's panel hears how the upload ended.
    void UploadToCloud() override;

private:
    const services::GameServicesManager* subscribedTo = nullptr;
    int subscription = 0;
};

}  // namespace korv::day
