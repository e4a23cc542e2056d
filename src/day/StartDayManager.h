#pragma once

#include <string_view>
#include <vector>

#include "data/StartDayWindowData.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace korv::day {

/// The work of the start of day: a new day opened, the rescue cash, the day's events, the auction
/// sale, the finished tasks, the journal's ads and the save; then the queued messages shown one
/// window at a time over the journal. A reloaded start of day only fills the journal and shows
/// the saved messages again.
class StartDayManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "StartDayManager";
    /// No random event in the first days of a game.
    static constexpr int INITIAL_DAYS_WITHOUT_EVENTS = 14;
    static constexpr double WINDOWS_DELAY_SECONDS = 1.0;
    static constexpr const char* JOURNAL_ARTICLE_TAG = "JournalArticle";
    static constexpr const char* JOURNAL_CANVAS_NAME = "StartDayCanvass";
    static constexpr const char* SHOP_ASSET_NAME = "ShopAsset";
    static constexpr const char* SAVE_ALERT_CODE = "ALERT_STARTDAY_NO_SAVE";
    static void Describe(engine::TypeBuilder& type);

    static StartDayManager* Instance();

    void Initialize(bool load);
    /// The journal's screen fills its page.
    void InitializeJournal();
    /// Carries out the tasks whose days have run out and queues one message for each.
    void ResolveTasks();
    /// Starts the message routine when a message is queued.
    void ShowWindows();
    /// Destroys the journal's articles (the journal calls it as the shop opens).
    void ClearJournal();

    /// The queued messages of the running game (saved with it).
    std::vector<data::StartDayWindowData>& WindowsList() const;
    /// True while the message routine runs.
    bool ShowingWindows() const { return showingWindows; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartNewDayWork();
    engine::Routine ShowWindowsRoutine();

    static inline StartDayManager* instance = nullptr;
    bool showingWindows = false;
    engine::Handle<engine::GameObject> shownWindow;
};

}  // namespace korv::day
