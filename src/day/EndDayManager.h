#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace korv::day {

/// The end of day: the day's figures and the save; on a week's last day the rent and wages paid
/// after that save, the week's figures and the weekly leaderboards. Continue posts the
/// achievements and runs the win test before the lose test, else the next day starts after a
/// short fade.
class EndDayManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "EndDayManager";
    static constexpr const char* WEEKLY_STATS_NAME = "WeeklyStats";
    static constexpr const char* CLOUD_SAVE_BUTTON = "CloudSaveButton";
    static constexpr const char* LEADERBOARDS_BUTTON = "LeaderboardsButton";
    static constexpr const char* FADING_PANEL_NAME = "FadingPanelCanvas";
    static constexpr const char* SAVE_ALERT_CODE = "ALERT_ENDDAY_NO_SAVE";
    static constexpr double NEXT_DAY_FADE_SECONDS = 0.5;
    static void Describe(engine::TypeBuilder& type);

    static EndDayManager* Instance();

    void Initialize();
    void EndWeek();
    void ContinueButton();
    void ExecuteContinueEndDay(bool continueFlow);
    void UploadToCloud();
    /// The upload's result; the processing window may already be gone.
    void GPGOperationSuccesful(bool isOk);
    void GPGLeaderboardsButton();

    bool ContinueButtonPressed() const { return continueButtonPressed; }
    /// The rows as the panel shows them.
    const std::string& DailyProfitText() const { return dailyProfitText; }
    const std::string& DailyExpenseText() const { return dailyExpenseText; }
    const std::string& DailyBalanceText() const { return dailyBalanceText; }
    const std::string& DailySellsText() const { return dailySellsText; }
    const std::string& DailyPurchasesText() const { return dailyPurchasesText; }
    const std::string& DailyCustomersText() const { return dailyCustomersText; }
    const std::string& TotalEarningsText() const { return totalEarningsText; }
    const std::string& WeeklyProfitText() const { return weeklyProfitText; }
    const std::string& WeeklyExpenseText() const { return weeklyExpenseText; }
    const std::string& WeeklyBalanceText() const { return weeklyBalanceText; }
    const std::string& WeeklySellsText() const { return weeklySellsText; }
    const std::string& WeeklyPurchasesText() const { return weeklyPurchasesText; }
    const std::string& WeeklyCustomersText() const { return weeklyCustomersText; }
    const std::string& WeeklyCostsText() const { return weeklyCostsText; }

    void SetWeeklyStats(engine::Handle<engine::GameObject> v) { weeklyStats = v; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReadLabels();
    void WriteDailyRows();
    void WriteWeeklyRows();
    void ShowRow(std::string_view objectName, const std::string& text);
    void SetMoveIn(bool moveIn);
    engine::Routine IEGoToStartDay();

    static inline EndDayManager* instance = nullptr;
    engine::Handle<engine::GameObject> weeklyStats;
    engine::Handle<engine::GameObject> todayStats;
    float todayStatsAloneX = 0.0f;
    engine::Handle<engine::GameObject> processingWindow;
    std::string profits, expenses, balance, itemsSold, itemsBought, customersServed, totalEarnings,
        weeklyCosts;
    bool continueButtonPressed = false;
    std::string dailyProfitText, dailyExpenseText, dailyBalanceText, dailySellsText, dailyPurchasesText,
        dailyCustomersText, totalEarningsText;
    std::string weeklyProfitText, weeklyExpenseText, weeklyBalanceText, weeklySellsText, weeklyPurchasesText,
        weeklyCustomersText, weeklyCostsText;
};

}  // namespace korv::day
