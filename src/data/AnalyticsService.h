#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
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

/// The game's analytics: every subsystem sends its named events and reports its recoverable
/// failures here. Nothing goes out unless the gate lets it (the player's consent); the game never
/// waits for an event.
class AnalyticsService {
public:
    static constexpr std::size_t MAXIMUM_CHARS_PER_VALUE = 36;

    /// The `type` parameter of the ad events, sent as the member's name.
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
    /// The parameter names of "GO_SOCIAL".
    enum class SocialType {
        FB = 0,
        SITE = 1,
        TWITTER = 2,
        ROADMAP = 3,
        PRIVACY = 4,
        SHARE_GAME = 5,
        SHARE_DEAL = 6,
        STEAM_DEV = 7
    };

    /// The text held to MAXIMUM_CHARS_PER_VALUE UTF-16 units, as error messages and outcomes are sent;
    /// never cut inside a character (a pair that would be split is left out whole).
    static std::string CutValue(std::string_view text);

    /// Whether events may go out now. The platform services install the consent gate; with none
    /// installed (tests, tools) every event is recorded.
    static bool AreAnalyticsToBePosted();
    using Gate = std::function<bool()>;
    /// An empty gate lets every event through.
    static void UseGate(Gate gate);

    /// Reports a recoverable failure as an "ERROR" event: the code and the message cut to 36 characters.
    static void ReportError(std::string_view code, std::string_view message);

    /// "NEW_GAME": a new game was started from the main menu.
    static void StartNewGame();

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
    static constexpr const char* LEVEL_UP_EVENT = "level_up";
    static constexpr const char* LEVEL_PARAMETER = "level";

    /// "GO_SOCIAL": all eight parameters, the clicked one 1 and the others 0.
    static void SocialIconClicked(SocialType clicked);

    /// "OUTCOME": a story outcome reached, its name cut to 36 characters, then the game's figures.
    static void Outcome(std::string_view outcome, int day, int cash, int totalInvItems);
    /// "ENCOUNTERS_AVAIL": two or more encounters could come.
    static void AvailableEncounters(int numberAvailable);
    /// "ENCOUNTERS_AVAIL_ONLY1": exactly one encounter could come.
    static void OnlyOneAvailableEncounter(int day, int id);
    /// "ENCOUNTERS_AVAIL_NONE": no encounter could come on a scheduled day.
    static void NoAvailableEncounters(int day);

    /// "AUCTIONB_SESSION": the monitor opened on an auction to buy (not a storage one).
    static void AuctionBuyStartSession();
    /// "AUCTIONS_SESSION": the monitor opened on the player's own sale.
    static void AuctionSellStartSession();
    /// "AUCTIONB_SINGLE": live bidding on a single item starts.
    static void AuctionBuyStartSingle();
    /// "AUCTIONB_STORAGE": live bidding on a storage batch starts.
    static void AuctionBuyStartStorage();
    /// "AUCTIONB_BOUGHT": the winning bid as a percentage of the item's final price, rounded up.
    static void AuctionBuyWin(int winningBid, int finalPrice);
    /// "AUCTIONB_STORAGE_BOUGHT": the winning bid as a percentage of the batch's final prices, rounded up.
    static void StorageAuctionBuyWin(int winningBid, int sumOfFinalPrices);

    /// "AD_SHOWN": a rewarded video was watched to the reward.
    static void AdShown(AdType type);
    /// "AD_MISS", or "AD_MISS_OFFLINE" without internet: no video could be shown.
    static void AdNotShown(AdType type, bool adsInitialized, bool adReady, bool internetAvailable);

private:
    static void Send(AnalyticsEvent event);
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
