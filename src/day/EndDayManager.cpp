/*
 * Runs the panel that closes a day. Initialize writes the day's rows, saves the game and, on the
 * last day of the week, pays the weekly costs and posts the leaderboards; ContinueButton then
 * posts achievements and leads to the win, the loss or the next morning. Row texts use labels read
 * in Awake and reach the scene's texts by object name. Cloud and leaderboard buttons go through
 * the services hook, and an upload's result comes back later to GPGOperationSuccesful.
 */
#include "day/EndDayManager.h"

#include <string>

#include "data/Utils.h"
#include "day/DayHooks.h"
#include "day/MainGameDirector.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "text/LocalizationService.h"
#include "text/WindowTexts.h"

namespace korv::day {

namespace {
using data::GameStatType;
using data::Utils;

std::string Row(const std::string& label, const std::string& value) {
    return label + ": " + value;
}
}  // namespace

void EndDayManager::Describe(engine::TypeBuilder& type) {
    type.Property("weeklyStats", &EndDayManager::SetWeeklyStats)
        .Property("todayStats", &EndDayManager::todayStats)
        .Property("todayStatsAloneX", &EndDayManager::todayStatsAloneX)
        .Handler("ContinueButton", &EndDayManager::ContinueButton)
        .Handler("UploadToCloud", &EndDayManager::UploadToCloud)
        .Handler("GPGLeaderboardsButton", &EndDayManager::GPGLeaderboardsButton)
        .FindsInScene(WEEKLY_STATS_NAME)
        .FindsInScene(std::string(WEEKLY_STATS_NAME) + "/" + CLOUD_SAVE_BUTTON)
        .FindsInScene(std::string(WEEKLY_STATS_NAME) + "/" + LEADERBOARDS_BUTTON);
}

EndDayManager* EndDayManager::Instance() {
    return instance;
}

void EndDayManager::Awake() {
    instance = this;
    // An object already set through the property is kept; the search by name is the fallback.
    if (!weeklyStats)
        weeklyStats = Scene().Find(WEEKLY_STATS_NAME);
    ReadLabels();
}

void EndDayManager::OnDestroy() {
    // Only the registered panel clears the pointer, so an old panel destroyed after a new one's
    // Awake does not hide the new one.
    if (instance == this)
        instance = nullptr;
}

void EndDayManager::ReadLabels() {
    auto* texts = text::LocalizationService::Instance();
    // Without a localization service the key itself becomes the label, so a row then starts with
    // "endDayProfit" instead of being blank.
    auto label = [texts](std::string_view key) {
        return texts ? texts->GetTextByKey(key) : std::string(key);
    };
    profits = label("endDayProfit");
    expenses = label("endDayExpense");
    balance = label("endDayBalance");
    itemsSold = label("endDayItemSold");
    itemsBought = label("endDayItemBought");
    customersServed = label("endDayCustomers");
    totalEarnings = label("endDayTotalEarnings");
    weeklyCosts = label("endDayWeeklyCosts");
}

void EndDayManager::Initialize() {
    // Each showing has to clear the flag, since ContinueButton ignores presses while it is set.
    continueButtonPressed = false;
    WriteDailyRows();
    SetMoveIn(true);
    auto& gameManager = *rules::GameManager::Instance();
    gameManager.SaveGame(false, [] {
        rules::GameManager::PrintErrorWindow(text::WindowTexts::GetSavegameIssueDescription(),
                                             SAVE_ALERT_CODE);
    });
    const bool lastDayOfWeek = Utils::IsLastDayOfWeek(gameManager.Game().Day());
    if (weeklyStats)
        weeklyStats->SetActive(lastDayOfWeek);
    // Without the week's rows beside it, the Today block stands in the middle of the panel.
    if (todayStats)
        todayStats->GetTransform().position.x = lastDayOfWeek ? 0.0f : todayStatsAloneX;
    if (!lastDayOfWeek)
        return;
    auto* services = DayHooks::Current().services;
    // With no services hook both buttons are hidden, as they are when the service reports them
    // unusable.
    if (weeklyStats) {
        if (auto* cloud = weeklyStats->Find(CLOUD_SAVE_BUTTON))
            cloud->SetActive(services && services->UploadCloudButtonIsOk());
        if (auto* boards = weeklyStats->Find(LEADERBOARDS_BUTTON))
            boards->SetActive(services && services->LeaderboardButtonIsOk());
    }
    EndWeek();
}

void EndDayManager::EndWeek() {
    auto& gameManager = *rules::GameManager::Instance();
    // After the save above: the saved game holds the cash before the payment. The manager pays
    // once per day, so a won game continued here does not pay the same week again.
    gameManager.PayWeeklyCosts();
    // Written after the payment, so that anything it books into the week's statistics is already
    // in the rows.
    WriteWeeklyRows();
    if (auto* services = DayHooks::Current().services) {
        auto& game = gameManager.Game();
        auto& stats = game.GameStats();
        // The earnings posted cover the whole game, while the best sale price is this week's only.
        services->UpdateWeeklyLeaderboards(
            game.Day(), game.InfiniteMode(), stats.GetStats(GameStatType::EARNINGS).GameTotal(),
            stats.GetStats(GameStatType::ITEMS_SOLD_MAX_PRICE).WeeklyTotal(), game.Pc().Nickname());
    }
}

void EndDayManager::WriteDailyRows() {
    auto& stats = rules::GameManager::Instance()->Game().GameStats();
    auto daily = [&stats](GameStatType type) { return stats.GetStats(type).DailyTotal(); };
    dailyProfitText = Row(profits, Utils::GetLocalizedStringForMoney(daily(GameStatType::EARNINGS)));
    dailyExpenseText = Row(expenses, Utils::GetLocalizedStringForMoney(daily(GameStatType::EXPENSES)));
    dailyBalanceText = Row(balance, Utils::GetLocalizedStringForMoney(daily(GameStatType::BALANCE)));
    dailySellsText = Row(itemsSold, Utils::GetLocalizedStringForNumber(daily(GameStatType::ITEMS_SOLD)));
    dailyPurchasesText =
        Row(itemsBought, Utils::GetLocalizedStringForNumber(daily(GameStatType::ITEMS_BOUGHT)));
    dailyCustomersText =
        Row(customersServed, Utils::GetLocalizedStringForNumber(daily(GameStatType::CUSTOMERS)));
    // Unlike the rows above, this amount covers the whole game, and it stands on the line below
    // its label.
    totalEarningsText = totalEarnings + ":\n" +
                        Utils::GetLocalizedStringForMoney(stats.GetStats(GameStatType::EARNINGS).GameTotal());
    ShowRow("DailyProfit", dailyProfitText);
    ShowRow("DailyExpense", dailyExpenseText);
    ShowRow("DailyBalance", dailyBalanceText);
    ShowRow("DailySells", dailySellsText);
    ShowRow("DailyPurchases", dailyPurchasesText);
    ShowRow("DailyCustomers", dailyCustomersText);
    ShowRow("TotalEarnings", totalEarningsText);
}

void EndDayManager::WriteWeeklyRows() {
    auto& gameManager = *rules::GameManager::Instance();
    auto& game = gameManager.Game();
    auto& stats = game.GameStats();
    auto weekly = [&stats](GameStatType type) { return stats.GetStats(type).WeeklyTotal(); };
    weeklyProfitText = Row(profits, Utils::GetLocalizedStringForMoney(weekly(GameStatType::EARNINGS)));
    weeklyExpenseText = Row(expenses, Utils::GetLocalizedStringForMoney(weekly(GameStatType::EXPENSES)));
    weeklyBalanceText = Row(balance, Utils::GetLocalizedStringForMoney(weekly(GameStatType::BALANCE)));
    weeklySellsText = Row(itemsSold, Utils::GetLocalizedStringForNumber(weekly(GameStatType::ITEMS_SOLD)));
    weeklyPurchasesText =
        Row(itemsBought, Utils::GetLocalizedStringForNumber(weekly(GameStatType::ITEMS_BOUGHT)));
    weeklyCustomersText =
        Row(customersServed, Utils::GetLocalizedStringForNumber(weekly(GameStatType::CUSTOMERS)));
    // The costs are worked out again from the shop and the current event modifier, not taken from
    // the payment in EndWeek. After a change to how costs are computed, check that the row still
    // matches what is paid.
    const int costs =
        game.Shop().WeeklyCosts(gameManager.GetDirectEventModifier(data::EventEffect::WEEKLY_COST_MOD));
    weeklyCostsText = "     " + Row(weeklyCosts, Utils::GetLocalizedStringForMoney(costs));
    ShowRow("WeeklyProfit", weeklyProfitText);
    ShowRow("WeeklyExpense", weeklyExpenseText);
    ShowRow("WeeklyBalance", weeklyBalanceText);
    ShowRow("WeeklySells", weeklySellsText);
    ShowRow("WeeklyPurchases", weeklyPurchasesText);
    ShowRow("WeeklyCustomers", weeklyCustomersText);
    ShowRow("WeeklyCosts", weeklyCostsText);
}

// The panel's layout is the scene's: a row is written when the scene has a text of that name.
void EndDayManager::ShowRow(std::string_view objectName, const std::string& text) {
    // The search covers the whole scene, not just this panel, and does not stop at the first
    // match: two texts with the same name both get the value.
    for (const auto& root : Scene().Roots())
        for (auto* label : root->GetComponentsInChildren<engine::Text>(true))
            if (label->Owner().Name() == objectName)
                label->SetText(text);
}

void EndDayManager::SetMoveIn(bool moveIn) {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetBool("MoveIn", moveIn);
}

void EndDayManager::ContinueButton() {
    // A second press during the fade would post the achievements again and start another change of
    // scene.
    if (continueButtonPressed)
        return;
    continueButtonPressed = true;
    ExecuteContinueEndDay(true);
}

// The unnamed argument has no effect. Achievements are posted before the outcome is checked, so a
// day that ends the game still counts. The win is tested before the loss, so a day that meets both
// conditions ends as a win, and either one returns before the next morning's routine starts.
void EndDayManager::ExecuteContinueEndDay(bool) {
    auto& gameManager = *rules::GameManager::Instance();
    auto& game = gameManager.Game();
    auto* services = DayHooks::Current().services;
    if (services)
        services->UpdateDailyAchievements(game.InfiniteMode());
    bool weeklyPosted = false;
    if (Utils::IsLastDayOfWeek(game.Day())) {
        if (services)
            services->UpdateWeeklyAchievements(game.InfiniteMode());
        // Set on the last day of the week even when no services are present, so it marks that the
        // weekly step was passed, not that something was sent.
        weeklyPosted = true;
    }
    if (auto win = gameManager.WinConditionTriggered()) {
        gameManager.GoToWinGame(*win, weeklyPosted);
        return;
    }
    if (auto loss = gameManager.LoseConditionTriggered()) {
        gameManager.GoToLoseGame(*loss, weeklyPosted);
        return;
    }
    StartRoutine(IEGoToStartDay());
}

engine::Routine EndDayManager::IEGoToStartDay() {
    SetMoveIn(false);
    if (auto* fader = Scene().Find(FADING_PANEL_NAME))
        if (auto* animator = fader->GetComponent<engine::Animator>())
            animator->SetTrigger("Play");
    // Gives the fade time to play before the scene changes. The wait is the same when the scene
    // has no fading panel.
    co_await engine::WaitForSecondsRealtime{NEXT_DAY_FADE_SECONDS};
    MainGameDirector::Instance()->GoToStartDay();
}

void EndDayManager::UploadToCloud() {
    auto* services = DayHooks::Current().services;
    auto* windows = DayHooks::Current().windows;
    // The state is asked again on the press, since it may have changed after Initialize chose
    // whether to show the button.
    if (!services || !services->UploadCloudButtonIsOk())
        return;
    // The progress window has no back-key close: only the result closes it.
    if (windows)
        processingWindow =
            windows->OpenProcessing(text::WindowTexts::Wait(), text::WindowTexts::OperationInProgress());
    // Started only after the window's handle is stored, so an answer that arrives during this call
    // still finds the window to close.
    services->UploadToCloud();
}

void EndDayManager::GPGOperationSuccesful(bool isOk) {
    if (processingWindow)
        Scene().Destroy(*processingWindow);
    // The emptied handle leaves nothing for a further answer to destroy.
    processingWindow = {};
    if (auto* windows = DayHooks::Current().windows) {
        if (isOk)
            windows->OpenMessage(text::WindowTexts::Ok(), text::WindowTexts::OperationCompleted(),
                                 std::nullopt);
        else
            windows->OpenMessage(text::WindowTexts::Warning(), text::WindowTexts::OperationFailed(),
                                 std::nullopt);
    }
}

void EndDayManager::GPGLeaderboardsButton() {
    // Showing the button depends on LeaderboardButtonIsOk, but a press needs a signed-in player
    // and otherwise does nothing.
    if (auto* services = DayHooks::Current().services; services && services->Authenticated())
        services->ShowLeaderboards();
}

}  // namespace korv::day
