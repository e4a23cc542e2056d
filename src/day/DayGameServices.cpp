/*
 * Passes the day's achievements, leaderboards and cloud requests on to the games services. Posts
 * go straight to static services, while the buttons and the upload look the manager up at each
 * call and answer false or do nothing when there is none. UploadToCloud subscribes to a manager
 * once, and the destructor ends that subscription.
 */
#include "day/DayGameServices.h"

#include "day/EndDayManager.h"
#include "rules/GameManager.h"
#include "services/AchievementService.h"
#include "services/GameServicesManager.h"
#include "services/LeaderboardService.h"
#include "text/WindowTexts.h"

namespace korv::day {

using services::GameServicesManager;

// The subscription number belongs to the manager that issued it, so it is given back only if that
// same manager is still the current one.
DayGameServices::~DayGameServices() {
    if (auto* manager = GameServicesManager::Instance(); manager && manager == subscribedTo)
        manager->UnsubscribeCloudOperation(subscription);
}

void DayGameServices::UpdateDailyAchievements(bool infiniteMode) {
    // The game manager is dereferenced without a check, so one must exist when achievements are
    // posted.
    services::AchievementService::UpdateDailyAchievements(rules::GameManager::Instance()->Game(),
                                                          infiniteMode);
}

void DayGameServices::UpdateWeeklyAchievements(bool infiniteMode) {
    services::AchievementService::UpdateWeeklyAchievements(rules::GameManager::Instance()->Game(),
                                                           infiniteMode);
}

void DayGameServices::UpdateWeeklyLeaderboards(int day, bool infiniteMode, int totalEarnings,
                                               int weekMaxSalePrice, const std::string& nickName) {
    services::LeaderboardService::UpdateWeeklyLeaderboards(day, infiniteMode, totalEarnings, weekMaxSalePrice,
                                                           nickName);
}

bool DayGameServices::UploadCloudButtonIsOk() {
    auto* manager = GameServicesManager::Instance();
    return manager && manager->UploadCloudButtonIsOk();
}

bool DayGameServices::LeaderboardButtonIsOk() {
    auto* manager = GameServicesManager::Instance();
    return manager && manager->LeaderboardButtonIsOk();
}

bool DayGameServices::Authenticated() {
    auto* manager = GameServicesManager::Instance();
    return manager && manager->Authenticated();
}

void DayGameServices::ShowLeaderboards() {
    if (auto* manager = GameServicesManager::Instance())
        manager->ShowLeaderboards();
}

void DayGameServices::UploadToCloud() {
    auto* manager = GameServicesManager::Instance();
    if (!manager)
        return;
    // One subscription for the manager's life: the answer goes to the panel while it is shown.
    if (subscribedTo != manager) {
        // The panel is looked up when the answer arrives, not captured, because it may be gone by
        // then; the answer is dropped in that case.
        subscription = manager->SubscribeCloudOperation([](bool isOk) {
            if (auto* panel = EndDayManager::Instance())
                panel->GPGOperationSuccesful(isOk);
        });
        // Remembering the manager keeps a second upload from subscribing again, which would report
        // each result twice.
        subscribedTo = manager;
    }
    manager->UploadToCloud(text::WindowTexts::GPGCloudFileDescription());
}

}  // namespace korv::day
