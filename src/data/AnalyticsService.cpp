/*
 * Turns calls about game progress, failures, auctions and ads into named events and passes them to
 * one sink. Each reporting method takes the same path: ask AreAnalyticsToBePosted, build an
 * AnalyticsEvent with its parameters in a fixed order, then hand it to Send, which calls Record on
 * whatever Sink returns at that moment. The gate and the sink pointer are shared state held in
 * function-local statics; UseGate, UseSink and ScopedAnalyticsSink replace them. With no sink set,
 * a static in-memory recorder takes the events, and with no gate set, they all pass.
 */
#include "data/AnalyticsService.h"

#include <algorithm>
#include <cmath>

#include "data/Log.h"

namespace korv::data {

void RecordingAnalyticsSink::Record(const AnalyticsEvent& event) {
    events_.push_back(event);
    // Adding first and then dropping the oldest keeps the newest 1000: event 1001 pushes out event
    // 1.
    if (events_.size() > MAX_EVENTS)
        events_.pop_front();
}

bool RecordingAnalyticsSink::HasError(std::string_view code) const {
    for (const auto& e : events_) {
        // The empty check must come before front() below, which is undefined on an empty vector;
        // events such as NEW_GAME carry no parameters.
        if (e.name != "ERROR" || e.parameters.empty())
            continue;
        // Only the first parameter is compared, so this depends on ReportError adding errorType
        // before errorMessage. get_if gives null when the value is a number, and such an event is
        // passed over.
        if (const auto* text = std::get_if<std::string>(&e.parameters.front().second); text && *text == code)
            return true;
    }
    return false;
}

namespace {

// Returns a reference to the pointer so that UseSink and ScopedAnalyticsSink can assign through
// it. The slot does not own the sink: whoever installs one must keep it alive until it is
// replaced.
AnalyticsSink*& CurrentSlot() {
    static AnalyticsSink* current = nullptr;
    return current;
}

AnalyticsService::Gate& CurrentGate() {
    static AnalyticsService::Gate gate;
    return gate;
}

// An event value holds either text or an integer, so flags are sent as these words and not as 1 or
// 0.
std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

/// The part over a whole, in percent, rounded up; 0 for a whole that is not positive.
std::int64_t PercentageRoundedUp(int part, int whole) {
    // Keeps the division below from meeting a zero, as with an item whose final price is 0.
    if (whole <= 0)
        return 0;
    // Multiplying by 100.0 in floating point keeps the fraction that ceil needs: 1 of 3 gives
    // 33.33 and becomes 34, while 50 of 200 is exactly 25. A part above the whole is not capped,
    // so 250 of 200 gives 125.
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(part) * 100.0 / whole));
}

RecordingAnalyticsSink& DefaultSink() {
    static RecordingAnalyticsSink sink;
    return sink;
}

}  // namespace

AnalyticsSink& AnalyticsService::Sink() {
    // The slot is read on each call, so a newly installed sink gets the very next event.
    AnalyticsSink* current = CurrentSlot();
    return current ? *current : DefaultSink();
}

void AnalyticsService::UseSink(AnalyticsSink* sink) {
    CurrentSlot() = sink;
}

// Does not ask the gate itself, so a new event method must check AreAnalyticsToBePosted before
// calling this.
void AnalyticsService::Send(AnalyticsEvent event) {
    Sink().Record(event);
}

bool AnalyticsService::AreAnalyticsToBePosted() {
    const Gate& gate = CurrentGate();
    // The order matters: calling an empty std::function throws, so emptiness is tested first. The
    // gate is asked again for each event, so a changed answer takes effect at once.
    return !gate || gate();
}

void AnalyticsService::UseGate(Gate gate) {
    CurrentGate() = std::move(gate);
}

std::string AnalyticsService::CutValue(std::string_view text) {
    // The limit counts UTF-16 units: a character beyond the basic plane takes two. Cutting only
    // where a character starts keeps every UTF-8 sequence and every pair whole.
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a character already counted at its first byte.
        if ((byte & 0xC0) == 0x80)
            continue;
        // A first byte of 0xF0 or more opens a four-byte sequence, which is a surrogate pair in
        // UTF-16.
        units += byte >= 0xF0 ? 2 : 1;
        // Here i is the start of the character that went over, so the cut leaves it out whole.
        // With 36 ASCII letters and one more, the count reaches 37 at i = 36 and 36 bytes remain;
        // with 35 letters and an emoji it jumps from 35 to 37 and only the 35 letters remain.
        if (units > MAXIMUM_CHARS_PER_VALUE)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

void AnalyticsService::ReportError(std::string_view code, std::string_view message) {
    if (!AreAnalyticsToBePosted())
        return;
    // An event needs both texts; if either is empty, a log line is written instead. With the gate
    // closed, not even that line appears, as the method has already returned.
    if (code.empty() || message.empty()) {
        Log::Info("Null information for logging error");
        return;
    }
    AnalyticsEvent event{"ERROR", {}};
    // Must stay the first parameter, since HasError looks nowhere else. The code goes uncut, so it
    // can be matched exactly.
    event.parameters.emplace_back("errorType", std::string(code));
    event.parameters.emplace_back("errorMessage", CutValue(message));
    Send(std::move(event));
}

void AnalyticsService::PreFailHelp(int day, int cash, int totalInvItems, int totalItemsSold,
                                   int totalItemsBought) {
    if (!AreAnalyticsToBePosted())
        return;
    AnalyticsEvent event{"PREFAIL_HELP", {}};
    event.parameters.emplace_back("day", day);
    event.parameters.emplace_back("cash", cash);
    event.parameters.emplace_back("totalInvItems", totalInvItems);
    event.parameters.emplace_back("totalItemsSold", totalItemsSold);
    event.parameters.emplace_back("totalItemsBought", totalItemsBought);
    Send(std::move(event));
}

void AnalyticsService::DayStarted(int day, bool infiniteMode, int cash, int totalInvItems, int totalItemsSold,
                                  int totalItemsBought, float timePlayed) {
    // Days outside the list send nothing: day 15 produces DAY_15, day 16 no event.
    if (!AreAnalyticsToBePosted() || std::find(DAY_DAYS.begin(), DAY_DAYS.end(), day) == DAY_DAYS.end())
        return;
    AnalyticsEvent event{"DAY_" + std::to_string(day), {}};
    event.parameters.emplace_back("day", day);
    event.parameters.emplace_back("infiniteMode", TrueOrFalse(infiniteMode));
    event.parameters.emplace_back("cash", cash);
    event.parameters.emplace_back("totalInvItems", totalInvItems);
    event.parameters.emplace_back("totalItemsSold", totalItemsSold);
    event.parameters.emplace_back("totalItemsBought", totalItemsBought);
    // Any started second counts as a full one: 61.2 becomes 62, while 61.0 stays 61.
    event.parameters.emplace_back("timePlayed", static_cast<std::int64_t>(std::ceil(timePlayed)));
    Send(std::move(event));
}

// previous_ is copied from the slot before the body overwrites it. It may be null, meaning the
// in-memory recorder was in use.
ScopedAnalyticsSink::ScopedAnalyticsSink(AnalyticsSink& sink) : previous_(CurrentSlot()) {
    CurrentSlot() = &sink;
}

ScopedAnalyticsSink::~ScopedAnalyticsSink() {
    // Scopes must end in the reverse order of their creation, as nested locals do; otherwise an
    // older sink would be put back too early.
    CurrentSlot() = previous_;
}

void AnalyticsService::WinGame(std::string_view victoryType, int day, int cash, int sumOfSkills, int shopId,
                               int totalInvItems, float timePlayed) {
    if (!AreAnalyticsToBePosted())
        return;
    AnalyticsEvent event{"WIN_GAME", {}};
    event.parameters.emplace_back("victoryType", std::string(victoryType));
    event.parameters.emplace_back("day", day);
    event.parameters.emplace_back("cash", cash);
    event.parameters.emplace_back("sumOfSkills", sumOfSkills);
    event.parameters.emplace_back("shopId", shopId);
    event.parameters.emplace_back("totalInvItems", totalInvItems);
    event.parameters.emplace_back("timePlayed", static_cast<std::int64_t>(std::ceil(timePlayed)));
    Send(std::move(event));
}

void AnalyticsService::LoseGame(std::string_view loseType, int day, int cash, int sumOfSkills, int shopId,
                                int totalInvItems) {
    if (!AreAnalyticsToBePosted())
        return;
    AnalyticsEvent event{"LOSE_GAME", {}};
    event.parameters.emplace_back("loseType", std::string(loseType));
    event.parameters.emplace_back("day", day);
    event.parameters.emplace_back("cash", cash);
    event.parameters.emplace_back("sumOfSkills", sumOfSkills);
    event.parameters.emplace_back("shopId", shopId);
    event.parameters.emplace_back("totalInvItems", totalInvItems);
    Send(std::move(event));
}

void AnalyticsService::LevelUp(int day, int level) {
    if (!AreAnalyticsToBePosted())
        return;
    AnalyticsEvent event{LEVEL_UP_EVENT, {}};
    event.parameters.emplace_back("day", day);
    event.parameters.emplace_back(LEVEL_PARAMETER, level);
    Send(std::move(event));
}

void AnalyticsService::Outcome(std::string_view outcome, int day, int cash, int totalInvItems) {
    if (!AreAnalyticsToBePosted())
        return;
    AnalyticsEvent event{"OUTCOME", {}};
    event.parameters.emplace_back("outcome", CutValue(outcome));
    event.parameters.emplace_back("day", day);
    event.parameters.emplace_back("cash", cash);
    event.parameters.emplace_back("totalInvItems", totalInvItems);
    Send(std::move(event));
}

// The count is sent as given; choosing between this event and the two below is up to the caller.
void AnalyticsService::AvailableEncounters(int numberAvailable) {
    if (!AreAnalyticsToBePosted())
        return;
    AnalyticsEvent event{"ENCOUNTERS_AVAIL", {}};
    event.parameters.emplace_back("numberAvailable", numberAvailable);
    Send(std::move(event));
}

void AnalyticsService::OnlyOneAvailableEncounter(int day, int id) {
    if (!AreAnalyticsToBePosted())
        return;
    AnalyticsEvent event{"ENCOUNTERS_AVAIL_ONLY1", {}};
    event.parameters.emplace_back("day", day);
    event.parameters.emplace_back("id", id);
    Send(std::move(event));
}

void AnalyticsService::NoAvailableEncounters(int day) {
    if (!AreAnalyticsToBePosted())
        return;
    AnalyticsEvent event{"ENCOUNTERS_AVAIL_NONE", {}};
    event.parameters.emplace_back("day", day);
    Send(std::move(event));
}

std::string_view AnalyticsService::AdTypeName(AdType type) {
    switch (type) {
        case AdType::I_BUY_SHOP:
            return "I_BUY_SHOP";
        case AdType::I_END_DAY:
            return "I_END_DAY";
        case AdType::R_ARTICLE:
            return "R_ARTICLE";
        case AdType::R_ARTICLE_2:
            return "R_ARTICLE_2";
        case AdType::R_AUCTION_BUY:
            return "R_AUCTION_BUY";
        case AdType::R_AUCTION_BUY_2:
            return "R_AUCTION_BUY_2";
        case AdType::R_AUCTION_SELL:
            return "R_AUCTION_SELL";
        case AdType::R_AUCTION_SELL_2:
            return "R_AUCTION_SELL_2";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "ERROR";
}

void AnalyticsService::StartNewGame() {
    if (AreAnalyticsToBePosted())
        Send({"NEW_GAME", {}});
}

void AnalyticsService::SocialIconClicked(SocialType clicked) {
    if (!AreAnalyticsToBePosted())
        return;
    // The order sent, which is not the order of the members.
    static constexpr std::array<std::pair<const char*, SocialType>, 8> ORDER = {{
        {"FB", SocialType::FB},
        {"SITE", SocialType::SITE},
        {"TWITTER", SocialType::TWITTER},
        {"ROADMAP", SocialType::ROADMAP},
        {"PRIVACY", SocialType::PRIVACY},
        {"SHARE_DEAL", SocialType::SHARE_DEAL},
        {"SHARE_GAME", SocialType::SHARE_GAME},
        {"STEAM_DEV", SocialType::STEAM_DEV},
    }};
    AnalyticsEvent event{"GO_SOCIAL", {}};
    // All eight entries are sent whichever icon was clicked: SITE gives FB 0, SITE 1 and 0 for the
    // rest.
    for (const auto& [name, type] : ORDER)
        event.parameters.emplace_back(name, std::int64_t{type == clicked ? 1 : 0});
    Send(std::move(event));
}

void AnalyticsService::AuctionBuyStartSession() {
    if (AreAnalyticsToBePosted())
        Send({"AUCTIONB_SESSION", {}});
}

void AnalyticsService::AuctionSellStartSession() {
    if (AreAnalyticsToBePosted())
        Send({"AUCTIONS_SESSION", {}});
}

void AnalyticsService::AuctionBuyStartSingle() {
    if (AreAnalyticsToBePosted())
        Send({"AUCTIONB_SINGLE", {}});
}

void AnalyticsService::AuctionBuyStartStorage() {
    if (AreAnalyticsToBePosted())
        Send({"AUCTIONB_STORAGE", {}});
}

void AnalyticsService::AuctionBuyWin(int winningBid, int finalPrice) {
    if (!AreAnalyticsToBePosted())
        return;
    AnalyticsEvent event{"AUCTIONB_BOUGHT", {}};
    // A bid of 150 on a final price of 200 is sent as 75; a final price of 0 is sent as 0.
    event.parameters.emplace_back("percentageOfFinalPrice", PercentageRoundedUp(winningBid, finalPrice));
    Send(std::move(event));
}

void AnalyticsService::StorageAuctionBuyWin(int winningBid, int sumOfFinalPrices) {
    if (!AreAnalyticsToBePosted())
        return;
    AnalyticsEvent event{"AUCTIONB_STORAGE_BOUGHT", {}};
    event.parameters.emplace_back("percentageOfFinalPrice",
                                  PercentageRoundedUp(winningBid, sumOfFinalPrices));
    Send(std::move(event));
}

void AnalyticsService::AdShown(AdType type) {
    if (!AreAnalyticsToBePosted())
        return;
    AnalyticsEvent event{"AD_SHOWN", {}};
    event.parameters.emplace_back("type", std::string(AdTypeName(type)));
    Send(std::move(event));
}

void AnalyticsService::AdNotShown(AdType type, bool adsInitialized, bool adReady, bool internetAvailable) {
    if (!AreAnalyticsToBePosted())
        return;
    // The connection state shows only in the event name, while the other two flags travel as
    // parameters.
    AnalyticsEvent event{internetAvailable ? "AD_MISS" : "AD_MISS_OFFLINE", {}};
    event.parameters.emplace_back("type", std::string(AdTypeName(type)));
    event.parameters.emplace_back("adsInitialized", TrueOrFalse(adsInitialized));
    event.parameters.emplace_back("adReady", TrueOrFalse(adReady));
    Send(std::move(event));
}

}  // namespace korv::data
