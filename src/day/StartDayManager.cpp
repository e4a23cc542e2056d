/*
 * Opens a day: refreshes the shelves, does the new day's work unless the game was loaded, fills
 * the journal and shows the waiting messages one by one. The work adds its messages to the window
 * list inside the game, and ShowWindowsRoutine reads them from there, so a loaded game shows what
 * its own list holds. Services from DayHooks are optional, and a step without its service is
 * skipped.
 */
#include "day/StartDayManager.h"

#include "data/AnalyticsService.h"
#include "data/Utils.h"
#include "day/DayHooks.h"
#include "engine/Engine.h"
#include "rules/GameManager.h"
#include "rules/ShopManager.h"
#include "text/JournalTexts.h"
#include "text/WindowTexts.h"

namespace korv::day {

namespace {
data::Game& CurrentGame() {
    return rules::GameManager::Instance()->Game();
}
}  // namespace

void StartDayManager::Describe(engine::TypeBuilder& type) {
    type.Handler("ClearJournal", &StartDayManager::ClearJournal)
        .FindsInScene(JOURNAL_CANVAS_NAME)
        .FindsInScene(SHOP_ASSET_NAME);
}

StartDayManager* StartDayManager::Instance() {
    return instance;
}

void StartDayManager::Awake() {
    instance = this;
}

void StartDayManager::OnDestroy() {
    // A later manager may already have taken the instance, and then it must keep it.
    if (instance == this)
        instance = nullptr;
}

void StartDayManager::InitializeJournal() {
    if (auto* journal = Scene().Find(JOURNAL_CANVAS_NAME))
        journal->SendMessage("Initialize");
}

std::vector<data::StartDayWindowData>& StartDayManager::WindowsList() const {
    return CurrentGame().WindowList();
}

void StartDayManager::Initialize(bool load) {
    if (auto* shelves = Scene().Find(SHOP_ASSET_NAME))
        shelves->SendMessage("UpdateItemsInShop");
    if (!load)
        StartNewDayWork();
    // Comes after the new day's work, since that generates the ads before the page is filled.
    if (auto* journal = DayHooks::Current().journal)
        journal->PopulatePage(CurrentGame());
    ShowWindows();
}

void StartDayManager::StartNewDayWork() {
    auto& gameManager = *rules::GameManager::Instance();
    // The day is started first; the checks below read the game in its new state.
    gameManager.StartNewDay();
    auto& game = gameManager.Game();
    const DayHooks& hooks = DayHooks::Current();

    // Messages are shown in the order they are added here: help, event, auction result, then
    // finished tasks.
    if (game.PreFailHelpIsNeeded()) {
        game.PreFailHelp();
        WindowsList().emplace_back(
            text::JournalTexts::PreFailHelpTitle(),
            text::JournalTexts::PreFailHelpDescription(game.PreFailCashTimesAvailable()),
            data::WindowAudioType::POSITIVE_EVENT);
    }
    // The comparison is strict: the day equal to the constant still has no event, the one after it
    // can.
    if (game.Day() > INITIAL_DAYS_WITHOUT_EVENTS && hooks.events)
        if (auto message = hooks.events->Initialize(game))
            WindowsList().push_back(std::move(*message));
    if (hooks.auctionSales && hooks.auctionSales->IsTimeForAuctionSellResult(game))
        WindowsList().push_back(hooks.auctionSales->GenerateAuctionSellResultEvent(game));
    ResolveTasks();
    if (hooks.journal)
        hooks.journal->GenerateAds(game);
    // Saved after the messages, task results and ads are in place. The callback captures nothing,
    // so it does not depend on this object still being alive.
    gameManager.SaveGame(data::Utils::IsFirstDayOfWeek(game.Day()), [] {
        rules::GameManager::PrintErrorWindow(text::WindowTexts::GetSavegameIssueDescription(),
                                             SAVE_ALERT_CODE);
    });
    auto& stats = game.GameStats();
    data::AnalyticsService::DayStarted(
        game.Day(), game.InfiniteMode(), game.Cash(), static_cast<int>(game.Shop().InventoryList().size()),
        stats.GetStats(data::GameStatType::ITEMS_SOLD).GameTotal(),
        stats.GetStats(data::GameStatType::ITEMS_BOUGHT).GameTotal(), game.TimePlayed());
}

void StartDayManager::ResolveTasks() {
    auto& shop = *rules::ShopManager::Instance();
    for (const auto& task : shop.ResolveEmployeeTasks()) {
        const data::Employee* employee = shop.GetEmployee(task.EmployeeId());
        const data::InventoryItem* item = shop.GetInventoryItem(task.InventoryItemId());
        if (!employee || !item)
            continue;  // the shop logged the missing half when it dropped the task
        WindowsList().emplace_back(text::JournalTexts::JobDone(),
                                   text::JournalTexts::JobDoneDescription(*employee, *item, task),
                                   data::WindowAudioType::TASK_COMPLETED);
    }
}

void StartDayManager::ShowWindows() {
    // With no message no routine starts, so the delay is skipped too.
    if (!WindowsList().empty())
        StartRoutine(ShowWindowsRoutine());
}

engine::Routine StartDayManager::ShowWindowsRoutine() {
    showingWindows = true;
    co_await engine::WaitForSecondsRealtime{WINDOWS_DELAY_SECONDS};
    // The list is read again before each message.
    for (std::size_t i = 0; i < WindowsList().size(); ++i) {
        // Looked up again for each message, because the routine sleeps between them and the hooks
        // can change meanwhile.
        auto* windows = DayHooks::Current().windows;
        if (!windows)
            break;
        // The reference is used only before the wait; a message added while the window is open can
        // move the list's elements. With 2 messages and a third added during the second, the loop
        // goes on to show the third.
        const auto& message = WindowsList()[i];
        shownWindow = windows->OpenMessage(message.Title(), message.Description(), message.ClipType());
        // A named wait: a temporary one in a loop is destroyed twice by g++ 12's coroutines.
        engine::WaitUntil closed{[this] { return !shownWindow; }};
        // The handle turns empty when the window is destroyed, which lets the next message open.
        // If no window was made, the wait is over at once.
        co_await closed;
    }
    // Also reached when the loop stops for want of a window service, so the flag does not stay
    // set.
    showingWindows = false;
}

void StartDayManager::ClearJournal() {
    for (auto* article : Scene().FindObjectsWithTag(JOURNAL_ARTICLE_TAG))
        Scene().Destroy(*article);
}

}  // namespace korv::day
