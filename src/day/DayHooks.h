#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/Game.h"
#include "data/StartDayWindowData.h"
#include "data/TutorialTip.h"
#include "data/WindowAudioType.h"
#include "day/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace korv::day {

/// The music player, told which scene comes before each load.
class SceneMusic {
public:
    virtual ~SceneMusic() = default;
    virtual void SetCurrentScene(SceneNames scene) = 0;
};

/// The fading panel: covers the screen and, once opaque, calls back to load the scene.
class SceneFader {
public:
    virtual ~SceneFader() = default;
    virtual void Fade(std::function<void()> loadWhileFading) = 0;
};

/// The start-of-day journal: its ads drawn for a new day, its page filled from the game's lists.
class JournalPage {
public:
    virtual ~JournalPage() = default;
    virtual void GenerateAds(data::Game& game) = 0;
    virtual void PopulatePage(const data::Game& game) = 0;
};

/// The day's random events: draws the journal event and the window event; the window event's
/// message when one was drawn.
class DayEvents {
public:
    virtual ~DayEvents() = default;
    virtual std::optional<data::StartDayWindowData> Initialize(data::Game& game) = 0;
};

/// The result of the item put up for sale at auction.
class AuctionSaleResults {
public:
    virtual ~AuctionSaleResults() = default;
    virtual bool IsTimeForAuctionSellResult(const data::Game& game) = 0;
    virtual data::StartDayWindowData GenerateAuctionSellResultEvent(data::Game& game) = 0;
};

/// The generic windows of the screens. A window that the back key may close carries "Closable".
class MessageWindows {
public:
    virtual ~MessageWindows() = default;
    /// The large message window with its title, text and sound; the handle dies when it closes.
    virtual engine::Handle<engine::GameObject> OpenMessage(const std::string& title, const std::string& text,
                                                           std::optional<data::WindowAudioType> sound) = 0;
    /// A window that only the code closes (no "Closable"): the back key leaves it alone.
    virtual engine::Handle<engine::GameObject> OpenProcessing(const std::string& title,
                                                              const std::string& text) = 0;
    virtual void ShowTutorialTip(data::TutorialTip tip) = 0;
    virtual void ShowRateUs() = 0;
};

/// The platform services that the day reports to: achievements, leaderboards, cloud.
class DayServices {
public:
    virtual ~DayServices() = default;
    virtual void UpdateDailyAchievements(bool infiniteMode) = 0;
    virtual void UpdateWeeklyAchievements(bool infiniteMode) = 0;
    virtual void UpdateWeeklyLeaderboards(int day, bool infiniteMode, int totalEarnings, int weekMaxSalePrice,
                                          const std::string& nickName) = 0;
    virtual bool UploadCloudButtonIsOk() = 0;
    virtual bool LeaderboardButtonIsOk() = 0;
    virtual bool Authenticated() = 0;
    virtual void ShowLeaderboards() = 0;
    /// Starts the upload; the result comes later to EndDayManager::GPGOperationSuccesful.
    virtual void UploadToCloud() = 0;
};

/// What the scenes of the day reach in the screens and services built elsewhere. An absent one is
/// skipped, as an unavailable service is; the program and the tests put theirs in place. The
/// journal's ads, the day's events and the auction sale are the game's own rules unless replaced.
struct DayHooks {
    DayHooks();

    SceneMusic* music = nullptr;
    SceneFader* fader = nullptr;
    JournalPage* journal = nullptr;
    DayEvents* events = nullptr;
    AuctionSaleResults* auctionSales = nullptr;
    MessageWindows* windows = nullptr;
    DayServices* services = nullptr;
    /// Ends the application (the quit window's OK).
    std::function<void()> quitApplication;

    static DayHooks& Current();
    /// Puts the hooks in place for the run (or a test); default hooks run the game's own rules only.
    static void Use(DayHooks hooks);
};

}  // namespace korv::day
