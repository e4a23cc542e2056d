#include "data/AnalyticsService.h"

#include <algorithm>
#include <cmath>

namespace korv::data {

void RecordingAnalyticsSink::Record(const AnalyticsEvent& event) {
    events_.push_back(event);
    if (events_.size() > MAX_EVENTS)
        events_.pop_front();
}

bool RecordingAnalyticsSink::HasError(std::string_view code) const {
    for (const auto& e : events_) {
        if (e.name != "ERROR" || e.parameters.empty())
            continue;
        if (const auto* text = std::get_if<std::string>(&e.parameters.front().second); text && *text == code)
            return true;
    }
    return false;
}

namespace {

AnalyticsSink*& CurrentSlot() {
    static AnalyticsSink* current = nullptr;
    return current;
}

RecordingAnalyticsSink& DefaultSink() {
    static RecordingAnalyticsSink sink;
    return sink;
}

}  // namespace

AnalyticsSink& AnalyticsService::Sink() {
    AnalyticsSink* current = CurrentSlot();
    return current ? *current : DefaultSink();
}

void AnalyticsService::UseSink(AnalyticsSink* sink) {
    CurrentSlot() = sink;
}

void AnalyticsService::Send(AnalyticsEvent event) {
    Sink().Record(event);
}

std::string AnalyticsService::CutValue(std::string_view text) {
    // Count characters, not bytes, so a message is never cut inside a UTF-8 sequence.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == MAXIMUM_CHARS_PER_VALUE)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

void AnalyticsService::ReportError(std::string_view code, std::string_view message) {
    AnalyticsEvent event{"ERROR", {}};
    event.parameters.emplace_back("errorType", std::string(code));
    event.parameters.emplace_back("errorMessage", CutValue(message));
    Send(std::move(event));
}

void AnalyticsService::PreFailHelp(int day, int cash, int totalInvItems, int totalItemsSold,
                                   int totalItemsBought) {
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
    if (std::find(DAY_DAYS.begin(), DAY_DAYS.end(), day) == DAY_DAYS.end())
        return;
    AnalyticsEvent event{"DAY_" + std::to_string(day), {}};
    event.parameters.emplace_back("day", day);
    event.parameters.emplace_back("infiniteMode", std::string(infiniteMode ? "True" : "False"));
    event.parameters.emplace_back("cash", cash);
    event.parameters.emplace_back("totalInvItems", totalInvItems);
    event.parameters.emplace_back("totalItemsSold", totalItemsSold);
    event.parameters.emplace_back("totalItemsBought", totalItemsBought);
    event.parameters.emplace_back("timePlayed", static_cast<std::int64_t>(std::ceil(timePlayed)));
    Send(std::move(event));
}

ScopedAnalyticsSink::ScopedAnalyticsSink(AnalyticsSink& sink) : previous_(CurrentSlot()) {
    CurrentSlot() = &sink;
}

ScopedAnalyticsSink::~ScopedAnalyticsSink() {
    CurrentSlot() = previous_;
}

void AnalyticsService::WinGame(std::string_view victoryType, int day, int cash, int sumOfSkills, int shopId,
                               int totalInvItems, float timePlayed) {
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
    AnalyticsEvent event{"level_up", {}};
    event.parameters.emplace_back("day", day);
    event.parameters.emplace_back("level", level);
    Send(std::move(event));
}

void AnalyticsService::Outcome(std::string_view outcome, int day, int cash, int totalInvItems) {
    AnalyticsEvent event{"OUTCOME", {}};
    event.parameters.emplace_back("outcome", CutValue(outcome));
    event.parameters.emplace_back("day", day);
    event.parameters.emplace_back("cash", cash);
    event.parameters.emplace_back("totalInvItems", totalInvItems);
    Send(std::move(event));
}

void AnalyticsService::AvailableEncounters(int numberAvailable) {
    AnalyticsEvent event{"ENCOUNTERS_AVAIL", {}};
    event.parameters.emplace_back("numberAvailable", numberAvailable);
    Send(std::move(event));
}

void AnalyticsService::OnlyOneAvailableEncounter(int day, int id) {
    AnalyticsEvent event{"ENCOUNTERS_AVAIL_ONLY1", {}};
    event.parameters.emplace_back("day", day);
    event.parameters.emplace_back("id", id);
    Send(std::move(event));
}

void AnalyticsService::NoAvailableEncounters(int day) {
    AnalyticsEvent event{"ENCOUNTERS_AVAIL_NONE", {}};
    event.parameters.emplace_back("day", day);
    Send(std::move(event));
}

std::string_view AnalyticsService::AdTypeName(AdType type) {
    static constexpr std::array<std::string_view, 8> NAMES = {
        "I_BUY_SHOP",    "I_END_DAY",       "R_ARTICLE",      "R_ARTICLE_2",
        "R_AUCTION_BUY", "R_AUCTION_BUY_2", "R_AUCTION_SELL", "R_AUCTION_SELL_2"};
    return NAMES.at(static_cast<std::size_t>(type));
}

void AnalyticsService::AdShown(AdType type) {
    AnalyticsEvent event{"AD_SHOWN", {}};
    event.parameters.emplace_back("type", std::string(AdTypeName(type)));
    Send(std::move(event));
}

void AnalyticsService::AdNotShown(AdType type, bool adsInitialized, bool adReady, bool internetAvailable) {
    AnalyticsEvent event{internetAvailable ? "AD_MISS" : "AD_MISS_OFFLINE", {}};
    event.parameters.emplace_back("type", std::string(AdTypeName(type)));
    event.parameters.emplace_back("adsInitialized", std::string(adsInitialized ? "True" : "False"));
    event.parameters.emplace_back("adReady", std::string(adReady ? "True" : "False"));
    Send(std::move(event));
}

}  // namespace korv::data
