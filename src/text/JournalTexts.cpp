/*
 * Builds the player-facing strings for job and shop ads, events, auctions, employees, tasks and
 * skills. Methods look up a template by key, turn numbers, names and enums into strings, and put
 * them into the template's named placeholders through the small helpers at the top. Nothing is
 * stored between calls, so the methods can be called in any order and the result depends on the
 * arguments and on what TextManager and the data classes return. The event effect sentence is
 * shared: event ads, ongoing events and the sale of a fake at auction all go through
 * GenerateEventEffectDescription. Enum values without a text do not throw; they give a fixed
 * fallback such as "ERROR", "---" or an empty string.
 */
#include "text/JournalTexts.h"

#include "data/Article.h"
#include "data/AuctionEvent.h"
#include "data/AuctionSell.h"
#include "data/BaseShop.h"
#include "data/DirectEvent.h"
#include "data/Employee.h"
#include "data/EmployeeTask.h"
#include "data/EmployeeTypeMethods.h"
#include "data/Game.h"
#include "data/InventoryItem.h"
#include "data/Item.h"
#include "data/Log.h"
#include "data/PCLevelMethods.h"
#include "data/PCReputationMethods.h"
#include "data/PCSkillMethods.h"
#include "data/PositionMethods.h"
#include "data/RewardEvent.h"
#include "data/Shop.h"
#include "data/Utils.h"
#include "text/JournalKeys.h"
#include "text/RichText.h"
#include "text/SpeechKeys.h"
#include "text/TextManager.h"
#include "text/WindowKeys.h"

namespace korv::text {

using data::EmployeeType;
using data::EventEffect;
using data::Utils;
using K = JournalKeys;
using TM = TextManager;

namespace {

std::string Text(std::string_view key) {
    return TM::GetLocalizedTextByKey(key);
}

// Builds the key by appending the id in plain decimal, without padding or separator: a prefix
// "abc" and id 7 look up "abc7". A new shop, event or article id therefore needs a text under
// exactly that key.
std::string Text(std::string_view prefix, int id) {
    return Text(std::string(prefix) + std::to_string(id));
}

// The template is looked up first and filled afterwards. The first string of a pair is the
// placeholder name and must match the one used in the text, since nothing here checks that a name
// was found.
std::string Fill(std::string_view key, const std::vector<TM::Placeholder>& pairs) {
    return TM::ReplacePlaceholders(Text(key), pairs);
}

// Bare digits with no grouping or currency, used for counts, days and levels. Number and Money
// hand the value to Utils for localized formatting instead.
std::string Plain(int value) {
    return std::to_string(value);
}

std::string Number(int value) {
    return Utils::GetLocalizedStringForNumber(value);
}

std::string Money(int value) {
    return Utils::GetLocalizedStringForMoney(value);
}

std::string Red(std::string_view text) {
    return TM::ColoredText(TM::RED_TEXT_COLOR, text);
}

std::string Blue(std::string_view text) {
    return TM::ColoredText(TM::TUTORIAL_BLUE_COLOR, text);
}

std::string FullName(const data::Employee& employee) {
    return employee.Generality().Name() + " " + employee.Generality().Surname();
}

// The word is lower-cased before it is coloured, so ToLower sees just the word and not whatever
// ColoredText adds around it.
std::string FakeWord() {
    return Red(TM::ToLower(Text(SpeechKeys::FAKE_WORD)));
}

// The new value comes first and the old one second; swapping them would reverse the comparison.
// The money differences in the auction and job texts call ColoredDifference directly, because they
// pass true as its third argument.
std::string Difference(int next, int previous) {
    return TM::ColoredDifference(next, previous, false, true);
}

std::string LastPart(int life) {
    return Fill(K::EFFECT_LAST, {{"eventLife", Plain(life)}});
}

// Picks the verb from the effect and not from the sign of the value. Anything not listed counts as
// lost, so a new winning effect has to be added here as well as in GenerateEventEffectDescription.
std::string WonLost(EventEffect effect) {
    switch (effect) {
        case EventEffect::WIN_RARE_ITEM:
        case EventEffect::WIN_ITEM:
        case EventEffect::WIN_CASH:
        case EventEffect::WIN_EMP:
        case EventEffect::WIN_SKILL:
            return Text(K::EFFECT_WON);
        default:
            return Text(K::EFFECT_LOST);
    }
}

// The sign chooses the word: 5 gives increased, -5 gives decreased. Zero also falls on the
// decreased side, and BetterWorse and MoreLess treat it the same way.
std::string IncreasedDecreased(int value) {
    return Text(value > 0 ? K::EFFECT_INCREASED : K::EFFECT_DECREASED);
}

std::string BetterWorse(int value) {
    return Text(value > 0 ? K::EFFECT_BETTER : K::EFFECT_WORSE);
}

std::string MoreLess(int value) {
    return Text(value > 0 ? K::EFFECT_MORE : K::EFFECT_LESS);
}

// One row of text keys for an employee type. The views point at string constants, so a row owns no
// memory and the table can be constexpr.
struct EmployeeTypeKeys {
    EmployeeType type;
    std::string_view name;
    std::string_view job;
    // Name of the placeholder in the job text that receives the skill name. Empty means the job
    // text is used as it is, with no substitution.
    std::string_view skillPlaceholder;
};

// To give a type a name and job text, add a row here. Order does not matter as long as a type
// appears once; with a duplicate, FindKeys would return the first row.
constexpr EmployeeTypeKeys EMPLOYEE_TYPE_KEYS[] = {
    {EmployeeType::ANALYST, "genericUseEmpAnalyst", K::EMP_ANALYST_JOB, "competence"},
    {EmployeeType::CLERK, "genericUseEmpClerk", K::EMP_CLERK_JOB, "charisma"},
    {EmployeeType::LUCK, "genericUseEmpLuckyGuy", K::EMP_LUCKY_GUY_JOB, "luck"},
    {EmployeeType::PROFILER, "genericUseEmpProfiler", K::EMP_PROFILER_JOB, "insight"},
    {EmployeeType::EXPERT, "genericUseEmpExpert", K::EMP_EXPERT_JOB, ""},
    {EmployeeType::RESTORER, "genericUseEmpRestorer", K::EMP_RESTORER_JOB, ""},
    {EmployeeType::BRAINWASHER, "genericUseEmpBrainwasher", K::EMP_BRAINWASHER_JOB, ""},
    {EmployeeType::FORGER, "genericUseEmpForger", K::EMP_FORGER_JOB, ""},
    {EmployeeType::ADVERTISER, "genericUseEmpAdvertiser", K::EMP_ADVERTISER_JOB, ""},
};

// Linear search over the table. The pointer refers to static data and stays valid, but it is null
// for a type without a row, so callers must test it before use.
const EmployeeTypeKeys* FindKeys(EmployeeType type) {
    for (const auto& row : EMPLOYEE_TYPE_KEYS) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

}  // namespace

std::string JournalTexts::GetEmployeeName(EmployeeType type) {
    const EmployeeTypeKeys* row = FindKeys(type);
    // The fallback is a literal and not a text key, so it is not localized. Titles and
    // descriptions that embed the name will show it in the middle of their sentence.
    return row ? Text(row->name) : "ERROR";
}

std::string JournalTexts::GetJobDescription(EmployeeType type) {
    const EmployeeTypeKeys* row = FindKeys(type);
    if (!row)
        return "ERROR";
    // This test comes before the skill lookup, so GetRelativeSkillLocalized is not called for
    // types such as EXPERT that have no skill placeholder. For CLERK, the "charisma" placeholder
    // is filled with the red skill name.
    if (row->skillPlaceholder.empty())
        return Text(row->job);
    return Fill(row->job, {{std::string(row->skillPlaceholder),
                            Red(data::EmployeeTypeMethods::GetRelativeSkillLocalized(type))}});
}

// Turns an effect into one sentence. Which arguments matter depends on the effect: life appears in
// the four modifier effects, details in item, employee, skill and single item quality effects, and
// the rest ignore them.
std::string JournalTexts::GenerateEventEffectDescription(EventEffect effect, int value, int life,
                                                         const std::string& details) {
    // The separator travels with the details, so templates need no punctuation of their own:
    // "Vase" becomes ": Vase", while empty details leave nothing behind.
    const std::string detailsPart = details.empty() ? "" : ": " + details;
    switch (effect) {
        case EventEffect::LOSE_RARE_ITEM:
        case EventEffect::WIN_RARE_ITEM:
        case EventEffect::LOSE_ITEM:
        case EventEffect::WIN_ITEM: {
            // Rare and ordinary items share one template. For ordinary items the "valuable"
            // placeholder is filled with an empty string, so it still has to be passed or it would
            // be left unfilled.
            const bool rare = effect == EventEffect::LOSE_RARE_ITEM || effect == EventEffect::WIN_RARE_ITEM;
            // The value is printed with its sign here, because the won or lost word comes from the
            // effect. The modifier effects further down strip the sign instead.
            return Fill(K::EFFECT_WIN_LOSE_ITEM, {{"wonLost", WonLost(effect)},
                                                  {"eventValue", Plain(value)},
                                                  {"valuable", rare ? Text(K::EFFECT_VALUABLE) : ""},
                                                  {"details", detailsPart}});
        }
        case EventEffect::LOSE_CASH:
        case EventEffect::WIN_CASH:
            return Fill(K::EFFECT_WIN_LOSE_CASH,
                        {{"wonLost", WonLost(effect)}, {"eventValue", Number(value)}});
        case EventEffect::LOSE_EMP:
        case EventEffect::WIN_EMP:
            return Fill(
                K::EFFECT_WIN_LOSE_EMP,
                {{"wonLost", WonLost(effect)}, {"eventValue", Plain(value)}, {"details", detailsPart}});
        case EventEffect::LOSE_SKILL:
        case EventEffect::WIN_SKILL:
            return Fill(
                K::EFFECT_WIN_LOSE_SKILL,
                {{"wonLost", WonLost(effect)}, {"eventValue", Plain(value)}, {"details", detailsPart}});
        case EventEffect::ITEM_PRICE_MOD:
        case EventEffect::QUEUE_MOD:
            // The word carries the direction, so the number is made positive: a value of -20 gives
            // the "less" word and 20, not -20. Both effects fill the same three placeholders,
            // which lets them share this call.
            return Fill(effect == EventEffect::QUEUE_MOD ? K::EFFECT_MOD_QUEUE : K::EFFECT_MOD_ITEM_PRICE,
                        {{"eventValue", Plain(std::abs(value))},
                         {"moreLess", MoreLess(value)},
                         {"eventLast", LastPart(life)}});
        case EventEffect::WEEKLY_COST_MOD:
        case EventEffect::FALSE_MOD:
            return Fill(effect == EventEffect::FALSE_MOD ? K::EFFECT_MOD_FAKE : K::EFFECT_MOD_WEEKLY_COSTS,
                        {{"increasedDecreased", IncreasedDecreased(value)},
                         {"eventValue", Plain(std::abs(value))},
                         {"eventLast", LastPart(life)}});
        case EventEffect::CHANGE_REP:
            // Only the direction is told. The size of the reputation change is not passed to the
            // template, so the player does not learn it from this text.
            return Fill(K::EFFECT_CHANGE_REP, {{"increasedDecreased", IncreasedDecreased(value)}});
        case EventEffect::CHANGE_ITEM_QUALITY:
            return Fill(K::EFFECT_CHANGE_QUALITY,
                        {{"betterWorse", BetterWorse(value)}, {"details", detailsPart}});
        case EventEffect::CHANGE_ITEM_QUALITY_ALL:
            return Fill(K::EFFECT_CHANGE_QUALITY_ALL, {{"betterWorse", BetterWorse(value)}});
        default:
            return "---";
    }
}

std::string JournalTexts::GenerateNPCAdTitle(const data::Employee& employee) {
    // Only the employee type is named in the title; the person's name appears in the description.
    // The first letter is raised here because the same type name is also used inside sentences.
    return Fill(K::AD_EMP, {{"emp", TM::ToUpperCaseFirstLetter(GetEmployeeName(employee.EmployeeType()))}});
}

std::string JournalTexts::GenerateNPCAdDescription(const data::Employee& employee) {
    return Fill(K::AD_EMP_DESCRIPTION, {{"empName", FullName(employee)},
                                        {"jobDescription", GetJobDescription(employee.EmployeeType())}});
}

std::string JournalTexts::HireEmployee() {
    return Text(K::AD_EMP_HIRE);
}

std::string JournalTexts::NewEmployee(const data::Employee& employee) {
    return Fill(K::AD_EMP_JUST_HIRED, {{"empType", GetEmployeeName(employee.EmployeeType())}});
}

std::string JournalTexts::AlreadyHaveEmployee() {
    return Fill(K::AD_EMP_ALREADY_HAVE, {{"moreEmp", Text(K::AD_EMP_NO_MORE)}});
}

std::string JournalTexts::NotEnoughWorkingLocations() {
    return Text(K::AD_EMP_NO_POSITIONS);
}

std::string JournalTexts::GenerateShopAdTitle(const data::BaseShop& baseShop) {
    // The shop name is filled in before colouring, so the colour covers the whole title and not
    // just the name.
    return TM::ColoredText(TM::SHOP_TEXT_COLOR,
                           Fill(K::AD_SHOP_TITLE, {{"shopName", Text(K::SHOP_NAME_PREFIX, baseShop.Id())}}));
}

std::string JournalTexts::GenerateShopAdDescription(const data::BaseShop& baseShop,
                                                    const data::BaseShop& currentShop) {
    // Most figures come in pairs: the advertised shop's value and its difference from the current
    // shop. With 40 inventory slots on offer and 30 now, Difference receives 40 and 30. The start
    // cost has no pair, as it is compared with nothing.
    return Fill(
        K::AD_SHOP_DESCRIPTION,
        {{"nice", TM::Nice()},
         {"location", data::PositionMethods::GetLocalizedDescription(baseShop.Position())},
         {"fPoints", Plain(baseShop.FamePoints())},
         {"fPointsDiff", Difference(baseShop.FamePoints(), currentShop.FamePoints())},
         {"invSize", Plain(baseShop.InventorySize())},
         {"invSizeDiff", Difference(baseShop.InventorySize(), currentShop.InventorySize())},
         {"maxCustomers", Plain(baseShop.MaximumQueueSize())},
         {"maxCustomersDiff", Difference(baseShop.MaximumQueueSize(), currentShop.MaximumQueueSize())},
         {"workingLocations", Plain(baseShop.WorkingLocations())},
         {"workingLocationsDiff", Difference(baseShop.WorkingLocations(), currentShop.WorkingLocations())},
         {"startCost", Number(baseShop.Price())},
         {"wCost", Number(baseShop.WeeklyPrice())},
         {"wCostDiff", Difference(baseShop.WeeklyPrice(), currentShop.WeeklyPrice())}});
}

std::string JournalTexts::ShopRentButton() {
    return Text(K::AD_SHOP_RENT);
}

std::string JournalTexts::NewShop() {
    return Text(K::AD_SHOP_JUST_MOVED);
}

std::string JournalTexts::NotEnoughInventorySpace() {
    return Text(K::AD_SHOP_NO_SPACE);
}

std::string JournalTexts::DirectEventTitle(const data::DirectEvent& event) {
    return Text(K::EVENT_TITLE_PREFIX, event.Id());
}

std::string JournalTexts::DirectEventDescription(const data::DirectEvent& event) {
    return Text(K::EVENT_DESC_PREFIX, event.Id());
}

std::string JournalTexts::GenerateEventAdDescription(const data::DirectEvent& event,
                                                     const std::string& details) {
    // Puts the story text first, then a blank line and the effect in square brackets. The amount
    // shown is the event's ValueMax, the same figure OngoingEventDescription uses, so both places
    // agree.
    return DirectEventDescription(event) + "\n\n[" +
           GenerateEventEffectDescription(event.Effect(), event.ValueMax(), event.Life(), details) + "]";
}

std::string JournalTexts::DummyAdTitle(const data::Article& article) {
    return Text(K::ARTICLE_TITLE_PREFIX, article.Id());
}

std::string JournalTexts::DummyAdDesc(const data::Article& article) {
    return Text(K::ARTICLE_DESC_PREFIX, article.Id());
}

std::string JournalTexts::GetRewardEffectTitle() {
    return TM::ColoredText(TM::INVENTORY_TEXT_COLOR, Text(K::FREE_GIFT));
}

std::string JournalTexts::GetRewardEffectDescription() {
    return Text(K::FREE_GIFT_DESCRIPTION);
}

std::string JournalTexts::RewardAdTitle(const data::RewardEvent& reward) {
    // WIN_CASH is the one reward effect with texts. A new kind of reward must be added both here
    // and in RewardAdDescription, or one of them will keep returning the fallback.
    return reward.Effect() == EventEffect::WIN_CASH ? Text(K::FREE_GIFT_CASH_TITLE) : "ERROR";
}

std::string JournalTexts::RewardAdDescription(const data::RewardEvent& reward) {
    if (reward.Effect() != EventEffect::WIN_CASH)
        return "ERROR";
    return Fill(K::FREE_GIFT_CASH_DESC, {{"cash", Number(reward.EffectValue())}});
}

std::string JournalTexts::GetAuctionAdTitle(data::AuctionType type) {
    switch (type) {
        case data::AuctionType::TO_BUY:
            return Text(K::AUCTION_TO_BUY);
        case data::AuctionType::TO_SELL:
            return Text(K::AUCTION_TO_SELL);
        case data::AuctionType::TO_BUY_STORAGE:
            return Text(K::AUCTION_TO_BUY_STORAGE);
    }
    // Reached only for a value outside the cases above. Leaving out a default label lets compilers
    // warn when an enumerator is added but not handled.
    return "ERROR";
}

std::string JournalTexts::GetAuctionAdButtonLabel(data::AuctionType type) {
    switch (type) {
        case data::AuctionType::TO_BUY:
        case data::AuctionType::TO_BUY_STORAGE:
            return Text(K::AUCTION_JOIN);
        case data::AuctionType::TO_SELL:
            return Text(K::AUCTION_SELL);
    }
    return "ERROR";
}

// The body depends on the auction type. When the ad is disabled, a sentence naming the required
// level is added at the end; otherwise requiredLevel is not used.
std::string JournalTexts::GetAuctionAdDescription(const data::AuctionEvent& auctionEvent, bool isDisabled,
                                                  data::PCLevel requiredLevel) {
    std::string text;
    switch (auctionEvent.AuctionType()) {
        case data::AuctionType::TO_BUY:
        case data::AuctionType::TO_BUY_STORAGE: {
            const bool storage = auctionEvent.AuctionType() == data::AuctionType::TO_BUY_STORAGE;
            // Storage auctions differ from ordinary buying auctions only in the template; both
            // take the number of items and the space notice.
            text = Fill(storage ? K::AUCTION_TO_BUY_STORAGE_DESC : K::AUCTION_TO_BUY_DESC,
                        {{"itemsNumber", Plain(auctionEvent.ItemsNumber())},
                         {"enoughSpace", Text(K::AUCTION_ENOUGH_SPACE)}});
            break;
        }
        case data::AuctionType::TO_SELL:
            text = Text(K::AUCTION_TO_SELL_DESC);
            break;
        default:
            data::Log::Error("Unknown Auction Type " + auctionEvent.ToString());
            text = "ERROR";
            break;
    }
    // Runs after the switch so that the limit applies to buying and selling ads alike. No space is
    // inserted here, so any separator has to come from the limit text itself.
    if (isDisabled)
        text += Fill(K::AUCTION_LIMIT, {{"fameLevel", GetLevelName(requiredLevel)}});
    return text;
}

std::string JournalTexts::GetAuctionWantToSellThisItemTitle() {
    return Text(K::AUCTION_TO_SELL);
}

std::string JournalTexts::GetAuctionWantToSellThisItemDescription() {
    return Text(K::AUCTION_WANT_TO_SELL_DESC);
}

std::string JournalTexts::GetAuctionWantToQuitTitle() {
    return Red(Text(WindowKeys::WARNING));
}

std::string JournalTexts::GetAuctionWantToQuitDescription() {
    return Text(K::AUCTION_WANT_TO_QUIT_DESC);
}

std::string JournalTexts::GetAuctionItemSoldOnAuctionTitle() {
    return Text(WindowKeys::OPERATION_COMPLETED);
}

std::string JournalTexts::GetAuctionItemSoldOnAuctionDescription() {
    return Text(K::AUCTION_SOLD_DESC);
}

std::string JournalTexts::AuctionSellResultTitle() {
    return Text(K::AUCTION_SELL_RESULT_TITLE);
}

std::string JournalTexts::AuctionSellResultDescription(const data::AuctionSell& auctionSell) {
    const data::InventoryItem& sold = auctionSell.ItemOnAuction();
    const std::string itemName = TM::LocalizedItemName(sold.Item());
    // Authenticity decides the whole layout. A genuine item reports estimate, selling price and
    // gain, while a fake reports no money at all, just the reputation effect.
    if (sold.Item().Authentic()) {
        const int price = auctionSell.ItemOnAcutionSellingPrice();
        // The gain compares the selling price with what was paid for the item, not with its
        // estimate. For an item bought at 300 and sold at 500, ColoredDifference receives 500 and
        // 300.
        return Fill(K::AUCTION_SELL_RESULT_AUTHENTIC,
                    {{"itemName", itemName},
                     {"estimatedValue", TM::ItemEstimatedValue(sold.EstimatedPrice())},
                     {"sellingPrice", Money(price)},
                     {"gainValue", " " + TM::ColoredDifference(price, sold.Payed(), true, true)}});
    }
    // The effect part reuses the event wording. Zero life and empty details are fillers that
    // CHANGE_REP does not read, and the constant only decides between increased and decreased.
    return Fill(K::AUCTION_SELL_RESULT_FAKE, {{"itemName", itemName}, {"fake", FakeWord()}}) + "\n\n[" +
           GenerateEventEffectDescription(EventEffect::CHANGE_REP,
                                          data::PCReputationMethods::REP_CHANGE_AUCTION_SELL_FAKE, 0, "") +
           "]";
}

std::string JournalTexts::BidText(int bid) {
    return Fill(K::AUCTION_BID, {{"bidValue", Money(bid)}});
}

std::string JournalTexts::GetAuctionBidder(const std::string& name) {
    // RichText::Plain is applied to the name before it enters the template, as in
    // AuctionEndedDescription. It is unrelated to the local Plain, which formats integers.
    return Fill(K::AUCTION_BIDDER, {{"currentBidder", RichText::Plain(name)}});
}

std::string JournalTexts::AuctionEndedTitle() {
    return TM::ColoredText(TM::GREEN_TEXT_COLOR, Text(K::AUCTION_ENDED_TITLE));
}

std::string JournalTexts::AuctionEndedDescription(int currentBid, const std::string& currentBidder) {
    return Fill(K::AUCTION_ENDED_DESC,
                {{"currentBid", Money(currentBid)}, {"currentBidder", RichText::Plain(currentBidder)}});
}

std::string JournalTexts::AuctionSureToExitTitle() {
    return Red(Text(WindowKeys::WARNING));
}

std::string JournalTexts::AuctionSureToExitDescription() {
    return Text(K::AUCTION_SURE_TO_EXIT_DESC);
}

std::string JournalTexts::StartText() {
    return Text(K::START);
}

std::string JournalTexts::JobDone() {
    return Blue(Text(K::JOB_DONE));
}

// Assembles the report in a fixed order: who worked on what, the expert's findings, the new price,
// then the forging result. The pieces after the first bring their own leading space, so a skipped
// one leaves no gap.
std::string JournalTexts::JobDoneDescription(const data::Employee& employee,
                                             const data::InventoryItem& inventoryItem,
                                             const data::EmployeeTask& task) {
    const EmployeeType type = employee.EmployeeType();
    std::string text = Fill(K::JOB_DONE_DESC, {{"employ", TM::ToUpperCaseFirstLetter(GetEmployeeName(type)) +
                                                              " " + employee.Generality().Name()},
                                               {"item", TM::LocalizedItemName(inventoryItem.Item())}});
    // Only an expert's report mentions treasure and authenticity. The verdict comes from
    // IdentifiedAsCounterfeit, so the text follows what was recorded on the inventory item.
    if (type == EmployeeType::EXPERT) {
        if (task.Treasure())
            text += " " + Text(K::JOB_DONE_TREASURE);
        if (inventoryItem.IdentifiedAsCounterfeit())
            text += " " + Fill(K::JOB_DONE_FAKE, {{"fake", FakeWord()}});
        else
            text += " " +
                    Fill(K::JOB_DONE_AUTHENTIC,
                         {{"authentic", TM::ColoredText(TM::GREEN_TEXT_COLOR, Text(K::JOB_DONE_AUTH_WORD))}});
    }
    const int estimate = inventoryItem.EstimatedPrice();
    const int previous = inventoryItem.PreviousEstimatedPrice();
    // An estimate of 0 stands for unknown and is shown as a word. The difference needs both
    // estimates above zero: 800 after 500 shows one, but 800 after 0 shows only the price, since
    // there is nothing to compare with.
    text += " " + Fill(K::JOB_DONE_NEW_PRICE,
                       {{"price", estimate == 0 ? Text(K::JOB_DONE_UNKNOWN) : Money(estimate)},
                        {"priceDifference", estimate > 0 && previous > 0
                                                ? " " + TM::ColoredDifference(estimate, previous, true, true)
                                                : ""}});
    // A forgery that found no feature to add reports a negative cost and changed nothing.
    if (type == EmployeeType::FORGER)
        text += " " + (task.Cost() < 0 ? Text(K::JOB_DONE_FAKE_FAILED)
                                       : Fill(K::JOB_DONE_FAKE_CREATED, {{"cost", Red(Money(task.Cost()))}}));
    return text;
}

std::string JournalTexts::JobTaken() {
    return Blue(Text(K::JOB_TAKEN));
}

std::string JournalTexts::JobTakenDescription() {
    return Text(K::JOB_TAKEN_DESC);
}

std::string JournalTexts::PreFailHelpTitle() {
    return Text(K::PRE_FAIL_TITLE);
}

std::string JournalTexts::PreFailHelpDescription(int timesAvailable) {
    // The cash amount is read from the Game constant and not passed in, so the text follows when
    // that constant changes. Only the number of remaining uses comes from the caller.
    return Fill(K::PRE_FAIL_DESC, {{"price", Number(data::Game::PRE_FAIL_HELP_CASH_AMOUNT)},
                                   {"helpTimes", Plain(timesAvailable)}});
}

std::string JournalTexts::GeneratePassiveNPCEffectDescription(const data::Employee& employee) {
    // The advertiser returns early because its effect is a sentence of its own. The other types
    // show their level as a bonus, so level 3 gives "+3 " followed by the capitalised skill name.
    if (employee.EmployeeType() == EmployeeType::ADVERTISER)
        return Text(K::EMP_ADVERTISER_EFFECT);
    return Red("+" + Plain(employee.Level()) + " " +
               TM::ToUpperCaseFirstLetter(
                   data::EmployeeTypeMethods::GetRelativeSkillLocalized(employee.EmployeeType())));
}

std::string JournalTexts::GenerateActiveNPCEffectDescription(const data::Employee& employee) {
    switch (employee.EmployeeType()) {
        case EmployeeType::EXPERT:
            return Text(K::EMP_EXPERT_EFFECT);
        case EmployeeType::RESTORER:
            return Text(K::EMP_RESTORER_EFFECT);
        case EmployeeType::BRAINWASHER:
            return Text(K::EMP_BRAINWASHER_EFFECT);
        case EmployeeType::FORGER:
            return Text(K::EMP_FORGER_EFFECT);
        // Types without an active effect text return an empty string and not "ERROR", so a caller
        // can show the result as it is or test it for emptiness.
        default:
            return "";
    }
}

std::string JournalTexts::StopTask() {
    return Text(K::EMP_STOP_TASK);
}

std::string JournalTexts::FireEmployee() {
    return Text(K::EMP_FIRE);
}

std::string JournalTexts::USureStopTask(const data::Employee& employee) {
    return Fill(K::EMP_SURE_STOP_TASK, {{"empName", FullName(employee)}});
}

std::string JournalTexts::USureFireEmp(const data::Employee& employee) {
    return Fill(K::EMP_SURE_FIRE, {{"empName", FullName(employee)}});
}

std::string JournalTexts::NoHiredEmployees() {
    return Text(K::EMP_NO_EMP);
}

std::string JournalTexts::EmployeeUnderTask(const data::EmployeeTask& task) {
    return Fill(K::EMP_ON_TASK, {{"daysLeft", Plain(task.Life())}});
}

std::string JournalTexts::JobRequested() {
    return Blue(Text(K::TASK_REQUESTED));
}

std::string JournalTexts::JobRequestedDescription(const data::Employee& employee, const data::Item& item,
                                                  int cost) {
    const EmployeeType type = employee.EmployeeType();
    // Forging has its own wording, but both templates take the same four placeholders. The
    // duration is asked of the employee for this particular item, and the cost is the caller's
    // figure.
    return Fill(type == EmployeeType::FORGER ? K::FORGE_REQUESTED_DESC : K::TASK_REQUESTED_DESC,
                {{"empType", GetEmployeeName(type)},
                 {"empName", employee.Generality().Name()},
                 {"taskLife", Plain(employee.GetTaskLife(item))},
                 {"taskCost", Number(cost)}});
}

std::string JournalTexts::BeginTask() {
    return Text(K::TASK_BEGIN);
}

std::string JournalTexts::ItemUnderTask(const data::EmployeeTask& task) {
    // Shows the same remaining life as EmployeeUnderTask, but seen from the item, with its own
    // template and placeholder name.
    return Fill(K::ITEM_UNDER_TASK, {{"taskLife", Plain(task.Life())}});
}

// Only experts, restorers and forgers have a task name; any other type gets the fallback.
std::string JournalTexts::GetTaskName(EmployeeType employeeType) {
    switch (employeeType) {
        case EmployeeType::EXPERT:
            return Text(K::TASK_ESTIMATING);
        case EmployeeType::RESTORER:
            return Text(K::TASK_REPAIRING);
        case EmployeeType::FORGER:
            return Text(K::TASK_FORGING);
        default:
            return "ERROR";
    }
}

std::string JournalTexts::NoItemsInInventory() {
    return Text(K::NO_ITEMS);
}

std::string JournalTexts::TrashItemTitle() {
    return Text(K::TRASH);
}

std::string JournalTexts::TrashItemDescription() {
    return Text(K::TRASH_DESC);
}

std::string JournalTexts::GenerateCurrentShopDescription(const data::Shop& shop, int weeklyCostModifier) {
    // A shop without a base shop is described with a default-constructed one, so the method still
    // returns a text and does not throw. The name key is then built from that default id.
    const data::BaseShop base = shop.BaseShop().value_or(data::BaseShop{});
    // The weekly modifier goes into the total and the shop share but not into the employee share,
    // so an event that changes weekly costs leaves the salary figure as it was.
    return Fill(K::SHOP_DETAILS,
                {{"shopName", Text(K::SHOP_NAME_PREFIX, base.Id())},
                 {"shopPosition", TM::ToUpperCaseFirstLetter(
                                      data::PositionMethods::GetLocalizedDescription(base.Position()))},
                 {"famePoints", Plain(base.FamePoints())},
                 {"invSize", Plain(base.InventorySize())},
                 {"maxQueue", Plain(base.MaximumQueueSize())},
                 {"workingLoc", Plain(base.WorkingLocations())},
                 {"weeklyCosts", Money(shop.WeeklyCosts(weeklyCostModifier))},
                 {"shopCosts", Money(shop.WeeklyShopCosts(weeklyCostModifier))},
                 {"empCosts", Money(shop.WeeklyEmployeeCosts())}});
}

std::string JournalTexts::NoOngoingEvents() {
    return Text(K::NO_EVENTS);
}

std::string JournalTexts::OngoingEventTitle(const data::DirectEvent& event) {
    return DirectEventTitle(event);
}

std::string JournalTexts::OngoingEventDescription(const data::DirectEvent& event) {
    // Gives only the effect sentence, without the story text and brackets of the ad. Empty details
    // also drop the ": " part.
    return GenerateEventEffectDescription(event.Effect(), event.ValueMax(), event.Life(), "");
}

std::string JournalTexts::ExperienceSlider(int famePoints, int levelThreshold) {
    // The values are printed as given, with no clamping: 120 and 300 give "120 / 300", and points
    // beyond the threshold would show as they are.
    return Plain(famePoints) + " / " + Plain(levelThreshold);
}

std::string JournalTexts::TopLevelReached() {
    return Text(K::TOP_LEVEL);
}

std::string JournalTexts::GetLevelName(data::PCLevel level) {
    return data::PCLevelMethods::GetLocalizedDescription(level);
}

std::string JournalTexts::GetReputationLevelName(data::PCReputation level) {
    return data::PCReputationMethods::GetLocalizedDescription(level);
}

std::string JournalTexts::AvailableInStartDay() {
    return Text(K::ONLY_MORNING);
}

std::string JournalTexts::PCSkillIncrementButtonPrefix() {
    return Text(K::PLUS_ONE);
}

std::string JournalTexts::SkillIncrementSuccess(const std::string& skillName) {
    // Expects a skill name that is already localized, whereas ConfirmSkillIncrementDescription
    // takes the enum and localizes it itself.
    return Fill(K::INCREMENT_EXECUTED, {{"skill", Red(skillName)}});
}

std::string JournalTexts::MaxPCSkillLevelReached() {
    return Text(K::MAX_LEVEL);
}

std::string JournalTexts::ConfirmSkillIncrementTitle() {
    return Blue(Text(K::INCREMENT));
}

std::string JournalTexts::ConfirmSkillIncrementDescription(data::PCSkill skill, int cost) {
    return Fill(K::INCREMENT_DESC, {{"skill", Red(data::PCSkillMethods::getLocalizedDescription(skill))},
                                    {"cost", Number(cost)}});
}

std::string JournalTexts::PCStoryNoStory() {
    return Text(K::NO_STORY);
}

std::string JournalTexts::NextLevelReachedTitle() {
    return Blue(Text(K::NEXT_LEVEL_TITLE));
}

std::string JournalTexts::NextLevelReachedDescription() {
    return Text(K::NEXT_LEVEL_DESC);
}

}  // namespace korv::text
