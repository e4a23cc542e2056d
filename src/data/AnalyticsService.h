#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korv::data {

/// One analytics event: a name and its parameters in the order sent.
struct AnalyticsEvent {
    using Value = std::variant<std::string, std::int64_t>;
    std::string name;
    std::vector<std::pair<std::string, Value>> parameters;
};

/// Where events go. The platform-services layer installs the real one (consent gate, file);
/// until then, and in tests, events are only recorded in memory.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Record(const AnalyticsEvent& event) = 0;
};

class RecordingAnalyticsSink final : public AnalyticsSink {
public:
    static constexpr std::size_t MAX_EVENTS = 1000;
    void Record(const AnalyticsEvent& event) override;
    const std::deque<AnalyticsEvent>& Events() const { return events_; }
    /// True when an "ERROR" event with this code was recorded.
    bool HasError(std::string_view code) const;
    void Clear() { events_.clear(); }

private:
    std::deque<AnalyticsEvent> events_;
};

class AnalyticsService {
public:
    static constexpr std::size_t MAXIMUM_CHARS_PER_VALUE = 36;
    /// The text held to MAXIMUM_CHARS_PER_VALUE characters, as error messages and outcomes are sent.
    static std::string CutValue(std::string_view text);

    /// Reports a recoverable failure as an "ERROR" event: the code and the message cut to 36 characters.
    static void ReportError(std::string_view code, std::string_view message);
    static void Send(AnalyticsEvent event);

    /// "PREFAIL_HELP": rescue cash was paid; the cash is the cash after it, the items the whole game's.
    static void PreFailHelp(int day, int cash, int totalInvItems, int totalItemsSold, int totalItemsBought);

    /// "DAY_" + the day, on the milestone days only (DAY_DAYS); the items the whole game's, the play
    /// time in whole seconds, rounded up.
    static void DayStarted(int day, bool infiniteMode, int cash, int totalInvItems, int totalItemsSold,
                           int totalItemsBought, float timePlayed);
    static constexpr std::array<int, 9> DAY_DAYS = {1, 15, 29, 57, 113, 225, 500, 1000, 2000};

    /// nullptr puts the in-memory recorder back.
    static void UseSink(AnalyticsSink* sink);
    static AnalyticsSink& Sink();

    /// "WIN_GAME": the condition's name, then the game's figures; the play time in whole seconds, rounded up.
    static void WinGame(std::string_view victoryType, int day, int cash, int sumOfSkills, int shopId,
                        int totalInvItems, float timePlayed);
    /// "LOSE_GAME": the condition's name, then the game's figures.
    static void LoseGame(std::string_view loseType, int day, int cash, int sumOfSkills, int shopId,
                         int totalInvItems);

    /// The level-up event: the day, then the player's new level number.
    static void LevelUp(int day, int level);

    /// "OUTCOME": a story outcome reached, its name cut to 36 characters, then the game's figures.
    static void Outcome(std::string_view outcome, int day, int cash, int totalInvItems);
    /// "ENCOUNTERS_AVAIL": two or more encounters could come.
    static void AvailableEncounters(int numberAvailable);
    /// "ENCOUNTERS_AVAIL_ONLY1": exactly one encounter could come.
    static void OnlyOneAvailableEncounter(int day, int id);
    /// "ENCOUNTERS_AVAIL_NONE": no encounter could come on a scheduled day.
    static void NoAvailableEncounters(int day);

    /// The `type` of the ad events, sent as the member's name.
    enum class AdType {
        I_BUY_SHOP = 0,
        I_END_DAY = 1,
        R_ARTICLE = 2,
        R_ARTICLE_2 = 3,
        R_AUCTION_BUY = 4,
        R_AUCTION_BUY_2 = 5,
        R_AUCTION_SELL = 6,
        R_AUCTION_SELL_2 = 7
    };
    static std::string_view AdTypeName(AdType type);
    /// "AD_SHOWN": a rewarded video watched to its reward.
    static void AdShown(AdType type);
    /// "AD_MISS", or "AD_MISS_OFFLINE" when the connectivity check says offline: no video to show.
    static void AdNotShown(AdType type, bool adsInitialized, bool adReady, bool internetAvailable);
};

/// Puts a sink in place for a scope; for tests.
class ScopedAnalyticsSink {
public:
    explicit ScopedAnalyticsSink(AnalyticsSink& sink);
    ~ScopedAnalyticsSink();
    ScopedAnalyticsSink(const ScopedAnalyticsSink&) = delete;
    ScopedAnalyticsSink& operator=(const ScopedAnalyticsSink&) = delete;

private:
    AnalyticsSink* previous_;
};

}  // namespace korv::data
