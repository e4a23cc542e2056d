// The balance driver: many seeded games played headless through the real day cycle by a few
// scripted shopkeepers, and a report per strategy. Not part of the game and not run by ctest:
//     build/tests/korv_balance [--games N] [--days D] [--jobs J] [--strategies careful,greedy,...]
//                              [--seed S] [--trace 1]
// Each game runs in a child process of its own (the game's managers are single instances), at
// most four at a time, as the machine is shared.

#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/Log.h"
#include "data/PCSkill.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "day/DayCycleDriver.h"
#include "engine/EngineLog.h"
#include "rules/EncounterService.h"
#include "rules/NPCGeneratorService.h"
#include "rules/PCManager.h"
#include "storage/DatabaseManager.h"

namespace korv::balance {
namespace {

using day::test::DayCycleDriver;

// The values index STRATEGY_NAMES, and the option parser casts an index of that array back to a
// Strategy, so both lists must keep the same order.
enum class Strategy { Careful, Greedy, Passive, Operator };

constexpr std::array<const char*, 4> STRATEGY_NAMES = {"careful", "greedy", "passive", "operator"};
// The days must rise: Report stops at the first one beyond the length of the run. The length of
// this list also sets how many cash numbers a result line carries.
constexpr std::array<int, 7> CHECKPOINTS = {7, 30, 60, 100, 200, 400, 1000};
// The per-shop arrays are indexed by shop id and have one slot more than this, so that ids 1 to 10
// need no shift.
constexpr int SHOPS = 10;

// With --trace every game writes a line a day to standard error: what a lost seed needs to be read.
bool trace = false;

/// What one game left behind, written by the child as one line of numbers.
struct Result {
    // won and lost hold the day on which it happened, and 0 means it did not. A game that reaches
    // the day limit leaves both at 0.
    int won = 0, lost = 0, endDay = 0, rescues = 0, maxLevel = 1;
    std::array<int, CHECKPOINTS.size()> cash{};
    std::array<int, SHOPS + 1> affordableDay{};  // 0: never
    std::array<int, SHOPS + 1> rentedDay{};
    int finalShop = 1;
    std::vector<int> weekCash;  // at the end of every week played; a won game keeps its last cash
    unsigned seed = 0;          // filled in by the parent, which knows the job

    // Parse reads the numbers back by position alone, so a field added or moved here must change
    // there too. Slot 0 of the shop arrays is not written, and the seed is left out because the
    // parent sets it.
    std::string Line() const {
        std::ostringstream out;
        out << won << ' ' << lost << ' ' << endDay << ' ' << rescues << ' ' << maxLevel << ' ' << finalShop;
        for (int c : cash)
            out << ' ' << c;
        for (int i = 1; i <= SHOPS; ++i)
            out << ' ' << affordableDay[i] << ' ' << rentedDay[i];
        // The count goes first because the number of weeks differs between games; Parse sizes its
        // vector from it.
        out << ' ' << weekCash.size();
        for (int c : weekCash)
            out << ' ' << c;
        return out.str();
    }
    static Result Parse(const std::string& line) {
        Result r;
        std::istringstream in(line);
        in >> r.won >> r.lost >> r.endDay >> r.rescues >> r.maxLevel >> r.finalShop;
        for (int& c : r.cash)
            in >> c;
        for (int i = 1; i <= SHOPS; ++i)
            in >> r.affordableDay[i] >> r.rentedDay[i];
        std::size_t weeks = 0;
        in >> weeks;
        r.weekCash.resize(weeks);
        for (int& c : r.weekCash)
            in >> c;
        return r;
    }
};

/// A shopkeeper at the counter who sees what a player sees: his own estimate, the customer's
/// price and the shop's books. Story answers are chosen at random among those offered.
class Shopkeeper {
public:
    // The random choices have a generator of their own, so picking a story answer takes no draw
    // from the game's RandomStream.
    Shopkeeper(Strategy strategy, unsigned seed) : strategy(strategy), choices(seed) {}

    // Handles at most one customer per call and returns at once when none is presented. PlayGame
    // can therefore call it again and again while it waits for the end of the day.
    void Play(DayCycleDriver& driver) {
        auto& counter = driver.player.counter;
        if (!counter.presented)
            return;
        // The visit is taken out before the reset, so the rest of the method can still use it
        // while a later call does not play the same customer twice.
        auto visit = counter.presented;
        counter.presented.reset();
        auto& queue = *day::NPCQueue::Instance();
        auto& trade = *day::TradeManager::Instance();
        if (counter.alreadySold) {
            counter.alreadySold = false;
            queue.ExecuteNextPlease();
            return;
        }
        // A recurrent customer brings a story dialogue instead of a trade, and PlayEncounter moves
        // the queue on by itself.
        if (visit->Npc().Type() == data::NPCType::RECURRENT) {
            PlayEncounter(driver, queue);
            return;
        }
        queue.LetsDealEffectOnQueue();
        if (visit->Npc().isSeller())
            Buy(driver, *visit, trade);
        else
            Sell(driver, *visit, trade);
        // Haggle and CounterUntilDone stop as soon as a window is open and leave it standing, so
        // the windows are dealt with here, after either kind of trade.
        driver.player.CloseWindows(queue, trade);
    }

private:
    // For buying the three shares rise from open to lastCall, and for selling they fall. The loops
    // in Buy and Sell that build the ladders rely on that direction.
    struct Band {
        float open, limit, lastCall;
    };
    // Shares of the player's estimate: where the player opens, the worst price he takes at once,
    // and the worst he takes on a last call.
    Band BuyBand() const {
        // The default serves Careful and Operator, which trade alike and differ only in the
        // start-of-day operations. On an estimate of 200 they open at 120, take up to 150 at once
        // and up to 170 on a last call.
        switch (strategy) {
            case Strategy::Greedy:
                return {0.45f, 0.6f, 0.7f};
            case Strategy::Passive:
                return {1.0f, 1.0f, 1.0f};
            default:
                return {0.6f, 0.75f, 0.85f};
        }
    }
    Band SellBand() const {
        // The mirror of BuyBand, with shares above the estimate: on 100, Careful opens at 150,
        // accepts 120 at once and 105 on a last call.
        switch (strategy) {
            case Strategy::Greedy:
                return {1.7f, 1.35f, 1.2f};
            case Strategy::Passive:
                return {1.0f, 1.0f, 1.0f};
            default:
                return {1.5f, 1.2f, 1.05f};
        }
    }

    // A price leaves the week's rent and wages in the till.
    static bool CanPay(DayCycleDriver& driver, int price) {
        // The comparison is strict: with 1000 in cash and weekly costs of 300, a price of 699 can
        // be paid and 700 cannot.
        auto& game = driver.Game();
        return game.Cash() - price > game.Shop().WeeklyCosts(0);
    }

    // Turns away an item without a positive estimate, one recognized as fake, and every item while
    // the inventory is full. Otherwise Passive settles in one step and the other strategies haggle
    // along a ladder.
    void Buy(DayCycleDriver& driver, const data::NPCAssetInfo& visit, day::TradeManager& trade) {
        const int estimate = visit.PcItemEstimatedPrice();
        if (estimate <= 0 || visit.PcItemFakeRecognized() ||
            rules::ShopManager::Instance()->IsInventoryFull()) {
            trade.NoDealButton();
            return;
        }
        const Band band = BuyBand();
        const int limit = static_cast<int>(band.limit * estimate);
        if (strategy == Strategy::Passive) {
            // Passive takes any price the customer has named as long as the till can bear it,
            // without comparing it with the estimate. Only when no price is named does it offer
            // the estimate itself.
            const int offer = trade.TradeService()->Trade().Offer();
            if (offer > 0 && CanPay(driver, offer))
                trade.DealButton();
            else if (offer > 0)
                trade.NoDealButton();
            else
                CounterUntilDone(driver, trade, {estimate}, true);
            return;
        }
        std::vector<int> offers;
        // The ladder climbs in steps of 0.05 and stops short of the limit, which is added once
        // below. For Careful and an estimate of 200 it is 120, 130, 140, 150.
        for (float share = band.open; share < band.limit; share += 0.05f)
            offers.push_back(static_cast<int>(share * estimate));
        // Haggle reads the last entry as the worst price to accept at once, so the limit has to be
        // pushed last, and the list is never empty.
        offers.push_back(limit);
        Haggle(driver, trade, offers, true, static_cast<int>(band.lastCall * estimate));
    }

    void Sell(DayCycleDriver& driver, const data::NPCAssetInfo& visit, day::TradeManager& trade) {
        const data::InventoryItem* item =
            rules::ShopManager::Instance()->GetInventoryItem(visit.Npc().InventoryId());
        // The estimate is lifted to the price paid, and to at least 1, so asking prices start from
        // what the item cost. With an estimate of 80 and 100 paid, Careful asks 150 first and
        // accepts 120 at once.
        int estimate = visit.PcItemEstimatedPrice();
        if (item)
            estimate = std::max({estimate, item->Payed(), 1});
        const Band band = SellBand();
        if (strategy == Strategy::Passive) {
            // Any positive offer is enough for Passive, even one below the estimate or the price
            // paid.
            if (trade.TradeService()->Trade().Offer() > 0)
                trade.DealButton();
            else
                CounterUntilDone(driver, trade, {estimate}, false);
            return;
        }
        // The same ladder as in Buy but downwards, again with the limit as its last entry.
        std::vector<int> offers;
        for (float share = band.open; share > band.limit; share -= 0.05f)
            offers.push_back(static_cast<int>(share * estimate));
        offers.push_back(static_cast<int>(band.limit * estimate));
        Haggle(driver, trade, offers, false, static_cast<int>(band.lastCall * estimate));
    }

    /// Counter-offers along the player's ladder; takes the customer's price once it is within the
    /// ladder's end, or on a last call within the last-call limit.
    void Haggle(DayCycleDriver& driver, day::TradeManager& trade, const std::vector<int>& offers, bool buying,
                int lastCallLimit) {
        auto& counter = driver.player.counter;
        const int limit = offers.back();
        // The loop has to run past the end of the ladder: after the last counter-offer one more
        // round looks at the customer's answer, and takes it or ends the trade.
        for (std::size_t round = 0; round < offers.size() + 4; ++round) {
            // The trade service is gone once a trade is over, and an open window belongs to Play,
            // which closes it after this method returns.
            if (!trade.TradeService() || counter.windowOpen)
                return;
            const rules::Trade& state = trade.TradeService()->Trade();
            const int offer = state.Offer();
            // A price of 0 or less counts as no offer. Buying wants the price at or below the
            // limit, selling at or above it.
            const bool good = offer > 0 && (buying ? offer <= limit : offer >= limit);
            const bool lastGood = offer > 0 && (buying ? offer <= lastCallLimit : offer >= lastCallLimit);
            // With an estimate of 200, Careful passes over an asking price of 160 in a normal
            // round, as it is above 150, but takes it on a last call, where 170 is the bound.
            if (good || (state.LastCall() && lastGood)) {
                if (!buying || CanPay(driver, offer))
                    trade.DealButton();
                else
                    trade.NoDealButton();
                return;
            }
            // On a last call, or with the ladder used up, there is nothing left to offer, and the
            // customer's price has just been found too bad.
            if (state.LastCall() || round >= offers.size()) {
                trade.NoDealButton();
                return;
            }
            int mine = offers[round];
            // The player's own bid must also leave the weekly costs in the till, since the
            // customer may accept it.
            if (buying && !CanPay(driver, mine)) {
                trade.NoDealButton();
                return;
            }
            if (offer > 0 && (buying ? mine >= offer : mine <= offer))
                mine = offer;
            // Truncation can turn a share of a tiny estimate into 0, such as 0.6 of 1, so at least
            // 1 is offered.
            trade.CounterOffer(std::max(mine, 1));
            // The counter-offer itself may end the trade, so the service is checked again before
            // its state is read.
            if (!trade.TradeService())
                return;
            const rules::Trade& after = trade.TradeService()->Trade();
            // An agreed price is not yet a sale: ExecuteDeal carries it out, unless a window has
            // opened in the meantime.
            if (after.Deal()) {
                if (!counter.windowOpen)
                    trade.ExecuteDeal();
                return;
            }
            if (after.NoDeal()) {
                trade.ExecuteNoDeal(!after.IdentifiedAsFake());
                return;
            }
        }
        trade.NoDealButton();
    }

    // Makes a single counter-offer, the first of the list, and settles on the customer's answer.
    // It serves Passive, which never haggles for a second round.
    void CounterUntilDone(DayCycleDriver& driver, day::TradeManager& trade, std::vector<int> offers,
                          bool buying) {
        if (buying && !CanPay(driver, offers.front())) {
            trade.NoDealButton();
            return;
        }
        trade.CounterOffer(offers.front());
        if (!trade.TradeService())
            return;
        const rules::Trade& after = trade.TradeService()->Trade();
        if (after.Deal()) {
            if (!driver.player.counter.windowOpen)
                trade.ExecuteDeal();
        } else if (after.NoDeal()) {
            trade.ExecuteNoDeal(true);
        } else if (after.Offer() > 0 && (!buying || CanPay(driver, after.Offer()))) {
            // A new price from the customer is accepted whatever its size; when buying, it only
            // has to be payable.
            trade.DealButton();
        } else {
            trade.NoDealButton();
        }
    }

    // The price that an answer's label shows: a player does not pick one that costs the whole till
    // while another answer is offered.
    static int CashCost(DayCycleDriver& driver, day::NPCQueue& queue, const data::DialogueChoice& choice) {
        // Two effects have a price that is looked up here. Any other effect counts as free, so a
        // new effect that costs cash needs its own case to be weighed by PlayEncounter.
        switch (choice.EffectKey()) {
            case data::DialogueChoiceEffectKey::LOSE_LEVEL_CASH:
                return data::Utils::GetCashByLevel(std::stoi(choice.EffectValue()),
                                                   static_cast<int>(driver.Game().Level()));
            case data::DialogueChoiceEffectKey::PAY_MAFIA_FOR_FAKE: {
                const data::NPCAssetInfo* visit = day::EncounterCounter(queue).CounterVisit();
                // Without a visit at the counter there is no item to price, and the answer is
                // treated as free.
                return visit ? rules::ShopManager::GetPriceOfFakeFromMafia(visit->Npc().Item()) : 0;
            }
            default:
                return 0;
        }
    }

    void PlayEncounter(DayCycleDriver& driver, day::NPCQueue& queue) {
        auto& game = driver.Game();
        // If no encounter is found, the loop below does not run and the queue still moves on.
        auto encounter =
            storage::DatabaseManager::Instance()->GetDataService().FindEncounter(game.ActiveEncounterId());
        // The limit of 20 steps ends a conversation whose answers lead back to earlier dialogues.
        for (int step = 0; encounter && step < 20; ++step) {
            const data::Dialogue* dialogue = encounter->GetDialogue(game.ActiveDialogueId());
            if (!dialogue)
                break;
            // Conditions are checked anew at every step, because the effect of the previous answer
            // may have changed what they test.
            std::vector<const data::DialogueChoice*> offered;
            for (const auto& choice : dialogue->ChoiceList())
                if (rules::EncounterService::IsDialogueChoiceConditionVerified(choice.ConditionKey(),
                                                                               choice.ConditionValue()))
                    offered.push_back(&choice);
            if (offered.empty())
                break;
            std::vector<const data::DialogueChoice*> affordable;
            // An answer that costs exactly the whole cash is left out. With a cash of 0 even a
            // free answer fails this test; the list then stays empty and the choice falls back to
            // all offered answers.
            for (const auto* choice : offered)
                if (CashCost(driver, queue, *choice) < game.Cash())
                    affordable.push_back(choice);
            if (!affordable.empty())
                offered = affordable;
            // Every remaining answer is equally likely, and the pick depends only on the
            // shopkeeper's own generator and the number of answers.
            const data::DialogueChoice& chosen =
                *offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(choices)];
            rules::EncounterService::ResolveDialogueEffect(chosen.EffectKey(), chosen.EffectValue());
            if (chosen.NextDialogueId() == data::DialogueChoice::NEXT_DIALOGUE_FINAL_ID)
                break;
            // The next round reads the active dialogue from the game, so this is what moves the
            // conversation forward.
            driver.Games().SetActiveDialogue(chosen.NextDialogueId());
        }
        // Each way out of the loop ends here, even a broken-off dialogue, or the customer would
        // stay at the counter.
        queue.ExecuteNextPlease();
    }

    Strategy strategy;
    std::mt19937 choices;
};

/// The shop's operations of a start of day, for the operating shopkeeper.
class Operations {
public:
    explicit Operations(DayCycleDriver& driver) : driver(driver) {}

    // Rent comes first, so that hiring and skills reckon their reserves with the new shop's costs.
    // Dismiss comes last and judges the cash that the other steps have left.
    void Run() {
        Rent();
        Hire();
        Skills();
        AuctionSale();
        Dismiss();
    }

    // Every shopkeeper reads the weekly costs: the dearest employee goes while the cash cannot pay
    // three weeks of them (an employee an event brought in included).
    void Dismiss() {
        // Weekly costs are read again after each dismissal. With a rent of 200, wages of 300 and
        // 100 and a cash of 1500, the first pass needs 1800 and lets the 300 go; the next needs
        // 900 and stops.
        auto& shop = *rules::ShopManager::Instance();
        while (shop.HasEmployee() && Game().Cash() < 3 * WeeklyCosts()) {
            // This is a copy of the list, so the entry passed to LoseEmployee does not sit in a
            // list that changes under it.
            auto staff = shop.TotalEmployeeList();
            auto dearest = std::max_element(staff.begin(), staff.end(),
                                            [](const auto& a, const auto& b) { return a.Cost() < b.Cost(); });
            shop.LoseEmployee(*dearest);
        }
    }

private:
    data::Game& Game() { return driver.Game(); }
    int WeeklyCosts() { return Game().Shop().WeeklyCosts(0); }
    // Four weeks of costs, but never under 2000: weekly costs of 300 give 2000, and 800 give 3200.
    int Reserve(int weeklyCosts) { return std::max(2000, 4 * weeklyCosts); }

    // Takes the advertised shop with the most fame points among those better than the present one
    // and affordable. The reserve uses the new rent plus the present wages: a price of 5000, a
    // rent of 700 and wages of 100 need 8200 in cash.
    void Rent() {
        const auto& current = *Game().Shop().BaseShop();
        const data::BaseShop* best = nullptr;
        for (const auto& shop : Game().ShopAdList())
            if (shop.FamePoints() > current.FamePoints() &&
                Game().Cash() - shop.Price() >=
                    Reserve(shop.WeeklyPrice() + Game().Shop().WeeklyEmployeeCosts()) &&
                (!best || shop.FamePoints() > best->FamePoints()))
                best = &shop;
        if (best)
            rules::ShopManager::Instance()->UpdateShop(*best);
    }

    // Goes through the advertised employees in list order and takes the first suitable one for
    // each free position, without comparing candidates.
    void Hire() {
        auto& shop = *rules::ShopManager::Instance();
        for (const auto& employee : Game().EmployeeAdList()) {
            const auto type = employee.EmployeeType();
            const bool useful = type == data::EmployeeType::CLERK || type == data::EmployeeType::ANALYST ||
                                type == data::EmployeeType::LUCK || type == data::EmployeeType::ADVERTISER;
            if (!useful || !shop.HasAvailableEmployeeSlot() || !shop.EmployeePositionIsFree(type))
                continue;
            // Twice the reserve must remain after the first wage. With weekly costs of 600 and a
            // wage of 200 the reserve is 3200, so hiring needs 6600 in cash. Costs are read for
            // each candidate and include those just hired.
            if (Game().Cash() - employee.Cost() < Reserve(WeeklyCosts() + employee.Cost()) * 2)
                continue;
            shop.Hire(employee, false);
        }
    }

    // Raises the lowest skill by one point at a time, as long as the reserve stays in the till,
    // which keeps the four skills level.
    void Skills() {
        auto& pc = Game().Pc();
        for (;;) {
            std::array<data::PCSkill, 4> order = {data::PCSkill::CHARISMA, data::PCSkill::COMPETENCE,
                                                  data::PCSkill::LUCK, data::PCSkill::INSIGHT};
            // The stable sort keeps the order above among equals. With charisma 3, competence 2,
            // luck 1 and insight 1, luck is raised first and insight next.
            std::stable_sort(order.begin(), order.end(),
                             [&pc](auto a, auto b) { return pc.GetPCSkillValue(a) < pc.GetPCSkillValue(b); });
            const int points = pc.GetPCSkillValue(order[0]);
            const int price = rules::PCManager::GetSkillIncrementPrice(points);
            // A negative price means that the skill cannot be raised. As it is the lowest one, the
            // others are not tried either.
            if (price < 0 || Game().Cash() - price < Reserve(WeeklyCosts()))
                return;
            Game().Pay(price);
            rules::PCManager::Instance()->IncrementSkillByOne(order[0]);
        }
    }

    // The auction to sell of the first day of a week: the most valuable genuine-looking item goes
    // to a buyer at the auction's bid.
    void AuctionSale() {
        // A sale needs an advert of the selling kind, a level of at least 2 and no item already on
        // auction.
        const bool offered =
            std::any_of(Game().AuctionAdList().begin(), Game().AuctionAdList().end(),
                        [](const auto& ad) { return ad.AuctionType() == data::AuctionType::TO_SELL; });
        const auto& onSale = Game().CurrentAuctionSell().ItemOnAuction().Item().BaseItem();
        if (!offered || static_cast<int>(Game().Level()) < 2 || (onSale && onSale->Id() > 0))
            return;
        auto& shop = *rules::ShopManager::Instance();
        // On equal estimates the first item in the list wins, as only a higher one replaces it.
        data::InventoryItem* best = nullptr;
        for (auto* item : shop.GetSellableItemsList(false))
            if (!best || item->EstimatedPrice() > best->EstimatedPrice())
                best = item;
        if (!best)
            return;
        // The buyer is generated only for his final price, from which the bid is worked out; he
        // does not come to the counter.
        const data::NPC buyer = rules::NPCGeneratorService::generateNewNPC(
            static_cast<int>(Game().Level()), data::NPCType::BUYER, best->Item());
        // The draw comes from the game's own stream, so a sale shifts the random numbers that
        // follow. A value of 0.5 gives a share of 1.125, and a final price of 800 then becomes a
        // bid of 900 before rounding.
        const float share = 1.05f + 0.15f * data::RandomStream::Value();
        const int bid = static_cast<int>(std::ceil(share * static_cast<float>(buyer.FinalPrice())));
        data::AuctionSell sale;
        // The sale is filled from best before RemoveItem takes that item out of the stock.
        sale.SetItemOnAuction(*best);
        sale.SetItemOnAcutionSellingPrice(data::Utils::GetPriceRoundedByIncrement(bid, 0, true));
        Game().SetCurrentAuctionSell(sale);
        shop.RemoveItem(best->Id());
    }

    DayCycleDriver& driver;
};

/// The start-of-day messages (events fired, rescues, finished tasks) and the running events, for --trace.
std::string StartOfDayNotes(data::Game& game) {
    std::ostringstream out;
    for (const auto& window : game.WindowList())
        out << " [" << window.Title() << "]";
    for (const auto& event : game.DirectEventList())
        out << " running:" << event.Id();
    return out.str();
}

// Each employee is written as type name, level, a dollar sign and cost without spaces between
// them, so level 2 at a cost of 150 ends in 2$150.
std::string StaffNotes(const data::Game& game) {
    std::ostringstream out;
    for (const auto* list : {&game.Shop().PassiveEmployees(), &game.Shop().ActiveEmployees()})
        for (const auto& employee : *list)
            out << ' ' << data::EnumName(employee.EmployeeType()) << employee.Level() << '$'
                << employee.Cost();
    return out.str();
}

void TraceDay(data::Game& game, int day, int cashAtOpening, const std::string& notes) {
    int stock = 0;
    for (const auto& item : game.Shop().InventoryList())
        stock += item.Item().FinalPrice();
    // The line goes to standard error because the child has sent its standard output to /dev/null.
    std::fprintf(stderr, "d%d cash %d->%d costs %d+%d level %d shop %d stock %zu ($%d) staff:%s%s\n", day,
                 cashAtOpening, game.Cash(), game.Shop().WeeklyShopCosts(0),
                 game.Shop().WeeklyEmployeeCosts(), static_cast<int>(game.Level()),
                 game.Shop().BaseShop()->Id(), game.Shop().InventoryList().size(), stock,
                 StaffNotes(game).c_str(), notes.c_str());
}

// Takes the game from the start of a day to the open shop and returns the notes for the trace.
// Operations run after the messages are closed and before the shop opens.
std::string OpenShop(DayCycleDriver& driver, Strategy strategy) {
    driver.StepUntil([&driver] { return driver.InState("StartDay"); }, "the start of day");
    // The notes are read before the loop below closes the message windows.
    std::string notes = trace ? StartOfDayNotes(driver.Game()) : std::string();
    driver.StepUntil(
        [&driver] {
            // The condition does the work itself: each time it is tested it presses Escape on an
            // open window, until none is open and none is waiting.
            if (driver.WindowOpen())
                driver.Backend().PressKey(engine::Key::Escape);
            return !day::StartDayManager::Instance()->ShowingWindows() && !driver.WindowOpen();
        },
        "the start-of-day messages closed");
    if (strategy == Strategy::Operator)
        Operations(driver).Run();
    else
        Operations(driver).Dismiss();
    day::StartDayManager::Instance()->ClearJournal();
    driver.AttachPlayer();
    day::MainGameDirector::Instance()->GoToMainGame();
    driver.StepUntil([&driver] { return driver.InState("MainGame"); }, "the shop day");
    // A negative id means that no encounter is active today.
    if (trace && driver.Game().ActiveEncounterId() >= 0)
        notes += " encounter:" + std::to_string(driver.Game().ActiveEncounterId());
    return notes;
}

// A won game keeps its last cash for the later checkpoints; a lost one keeps 0.
void KeepCashAfter(Result& result, int day, int cash) {
    // A win on day 80 fills the checkpoints 100 to 1000 and leaves 7, 30 and 60 as recorded. The
    // day itself is included because PlayGame leaves its loop before it would record that day.
    for (std::size_t i = 0; i < CHECKPOINTS.size(); ++i)
        if (CHECKPOINTS[i] >= day)
            result.cash[i] = cash;
}

Result PlayGame(Strategy strategy, unsigned seed, int days) {
    Result result;
    DayCycleDriver driver;
    // The seed is set between building the driver and starting the game, so the new game's draws
    // begin at the same point whatever was drawn before.
    data::RandomStream::Seed(seed);
    driver.StartNewGame();
    // Character creation's five points, spent alike by every strategy.
    driver.Game().Pc().SetCharisma(3);
    driver.Game().Pc().SetCompetence(2);
    Shopkeeper keeper(strategy, seed);
    const auto shops = storage::DatabaseManager::Instance()->GetDataService().GetAllBaseShop();
    int rescues = driver.Game().PreFailCashTimesAvailable();
    for (int day = 1; day <= days; ++day) {
        const int cashAtOpening = driver.Game().Cash();
        const std::string notes = OpenShop(driver, strategy);
        // The shopkeeper plays inside the waiting condition, so each customer is served as the
        // steps bring him to the counter, until the day ends.
        driver.StepUntil(
            [&] {
                keeper.Play(driver);
                return driver.InState("EndDay");
            },
            "the end of day");
        driver.ContinueEndDay();
        // The scene reached after the end-of-day screen tells the outcome. A win or a loss leaves
        // the loop before the bookkeeping below, so that last day adds no trace line, rescue or
        // level.
        const auto& scene = driver.GetEngine().ActiveSceneName();
        result.endDay = day;
        if (scene == "DA_EndGameWin") {
            result.won = day;
            KeepCashAfter(result, day, driver.Game().Cash());
            // Weeks already recorded stay and only the missing ones are filled. In a run of 400
            // days, which has 57 weeks, a win on day 80 keeps 11 entries and adds 46.
            result.weekCash.resize(static_cast<std::size_t>(days / 7), driver.Game().Cash());
            break;
        }
        // Nothing is filled in here: later checkpoints stay 0, and ReportWeeks counts the missing
        // weeks as 0.
        if (scene == "DB_EndGameLose") {
            result.lost = day;
            break;
        }
        auto& game = driver.Game();
        if (trace)
            TraceDay(game, day, cashAtOpening, notes);
        // A charge is noticed by the fall of the number left: from 3 to 2 adds one rescue, and 2
        // becomes the new mark.
        if (game.PreFailCashTimesAvailable() < rescues) {
            result.rescues += rescues - game.PreFailCashTimesAvailable();
            rescues = game.PreFailCashTimesAvailable();
        }
        result.maxLevel = std::max(result.maxLevel, static_cast<int>(game.Level()));
        for (std::size_t i = 0; i < CHECKPOINTS.size(); ++i)
            if (CHECKPOINTS[i] == day)
                result.cash[i] = game.Cash();
        if (day % 7 == 0)
            result.weekCash.push_back(game.Cash());
        // Cash is compared at the end of the day, and only the first such day is kept. Ids above
        // SHOPS are skipped because the arrays end there.
        for (const auto& shop : shops)
            if (shop->Id() <= SHOPS && !result.affordableDay[shop->Id()] && game.Cash() >= shop->Price())
                result.affordableDay[shop->Id()] = day;
        const int rented = game.Shop().BaseShop()->Id();
        if (rented <= SHOPS && !result.rentedDay[rented])
            result.rentedDay[rented] = day;
        result.finalShop = rented;
    }
    return result;
}

// One game to play, and while it runs, the child's process id and the read end of its pipe. The
// first two fields are given in this order when the list of jobs is built.
struct Job {
    Strategy strategy;
    unsigned seed;
    pid_t pid = 0;
    int pipe = -1;
    std::string output{};
};

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values: 1, 2, 3, 4 gives 3. An empty list gives 0.
int Median(std::vector<int> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// For the days 10, 30 and 50 the text is "median 30 (10-50)".
std::string DayList(const std::vector<int>& days) {
    if (days.empty())
        return "-";
    std::vector<int> sorted = days;
    std::sort(sorted.begin(), sorted.end());
    std::ostringstream out;
    out << "median " << Median(sorted) << " (" << sorted.front() << "-" << sorted.back() << ")";
    return out.str();
}

// The median cash at the end of each week (a lost game counts 0 from its loss on), and the weeks
// in which it fell.
void ReportWeeks(const std::vector<Result>& results, int days) {
    // Only full weeks count, so 400 days make 57.
    const std::size_t weeks = static_cast<std::size_t>(days / 7);
    std::vector<int> medians;
    for (std::size_t w = 0; w < weeks; ++w) {
        std::vector<int> cash;
        for (const auto& r : results)
            cash.push_back(w < r.weekCash.size() ? r.weekCash[w] : 0);
        medians.push_back(Median(cash));
    }
    std::vector<std::string> falls;
    // Weeks are numbered from 1 in the output, so index 1 prints as w2; a median that goes from
    // 500 to 450 there gives "w2 -50".
    for (std::size_t w = 1; w < medians.size(); ++w)
        if (medians[w] < medians[w - 1])
            falls.push_back("w" + std::to_string(w + 1) + " " + std::to_string(medians[w] - medians[w - 1]));
    // There is one comparison fewer than there are weeks. The test for an empty list keeps the
    // unsigned subtraction from wrapping around.
    std::printf("  median cash fell in %zu of %zu weeks:", falls.size(),
                medians.empty() ? 0 : medians.size() - 1);
    for (const auto& fall : falls)
        std::printf(" %s", fall.c_str());
    std::printf("\n");
}

void Report(Strategy strategy, const std::vector<Result>& results, int days) {
    const int n = static_cast<int>(results.size());
    // Also keeps the percentages below from dividing by zero.
    if (n == 0) {
        std::printf("== %s: no game finished\n", STRATEGY_NAMES[static_cast<int>(strategy)]);
        return;
    }
    std::vector<int> wins, losses;
    int rescueGames = 0, rescues = 0;
    std::map<int, int> levels;
    for (const auto& r : results) {
        // A game that ran out of days is in neither list, so the two percentages need not add up
        // to 100.
        if (r.won)
            wins.push_back(r.won);
        if (r.lost)
            losses.push_back(r.lost);
        rescues += r.rescues;
        // The comparison adds 1 per game with a rescue, while the line above adds up the charges,
        // which may be several in one game.
        rescueGames += r.rescues > 0;
        ++levels[r.maxLevel];
    }
    std::printf("== %s: %d games of up to %d days\n", STRATEGY_NAMES[static_cast<int>(strategy)], n, days);
    std::printf("  won  %3d (%5.1f %%) on day %s\n", static_cast<int>(wins.size()), 100.0 * wins.size() / n,
                DayList(wins).c_str());
    std::printf("  lost %3d (%5.1f %%) on day %s\n", static_cast<int>(losses.size()),
                100.0 * losses.size() / n, DayList(losses).c_str());
    if (!losses.empty()) {
        std::printf("  lost seeds:");
        for (const auto& r : results)
            if (r.lost)
                std::printf(" %u (d%d)", r.seed, r.lost);
        std::printf("\n");
    }
    std::printf("  median cash:");
    for (std::size_t i = 0; i < CHECKPOINTS.size(); ++i) {
        if (CHECKPOINTS[i] > days)
            break;
        std::vector<int> cash;
        for (const auto& r : results)
            cash.push_back(r.cash[i]);
        std::printf("  d%d %d", CHECKPOINTS[i], Median(cash));
    }
    std::printf("\n");
    ReportWeeks(results, days);
    std::printf("  shop first affordable (games, median day):");
    // The median covers only the games that could afford the shop; if there were none, it prints
    // as d0.
    for (int shop = 2; shop <= SHOPS; ++shop) {
        std::vector<int> when;
        for (const auto& r : results)
            if (r.affordableDay[shop])
                when.push_back(r.affordableDay[shop]);
        std::printf("  %d: %d/%d d%d", shop, static_cast<int>(when.size()), n, Median(when));
    }
    // Only Operator calls Rent, so the table is left out for the others.
    if (strategy == Strategy::Operator) {
        std::printf("\n  shop rented (games, median day):");
        for (int shop = 2; shop <= SHOPS; ++shop) {
            std::vector<int> when;
            for (const auto& r : results)
                if (r.rentedDay[shop])
                    when.push_back(r.rentedDay[shop]);
            std::printf("  %d: %d d%d", shop, static_cast<int>(when.size()), Median(when));
        }
    }
    std::printf("\n  highest level reached:");
    for (const auto& [level, count] : levels)
        std::printf("  L%d x%d", level, count);
    std::printf("\n  rescue fired in %d games (%d charges)\n", rescueGames, rescues);
}

int Main(int argc, char** argv) {
    int games = 24, days = 400, jobs = 4;
    unsigned firstSeed = 1;
    std::vector<Strategy> strategies = {Strategy::Careful, Strategy::Greedy, Strategy::Passive,
                                        Strategy::Operator};
    // Options come in pairs of flag and value. A last flag without a value is not read, and an
    // unknown flag is skipped with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--trace") {
            // Set before any fork, so every child inherits it.
            trace = value == "1";
            continue;
        }
        // The number of jobs is held between 1 and 4, so asking for 9 gives 4.
        if (flag == "--games")
            games = std::stoi(value);
        else if (flag == "--days")
            days = std::stoi(value);
        else if (flag == "--jobs")
            jobs = std::clamp(std::stoi(value), 1, 4);
        else if (flag == "--seed")
            firstSeed = static_cast<unsigned>(std::stoul(value));
        else if (flag == "--strategies") {
            // The names given replace the full set, and names that match no strategy are dropped.
            // The reports follow the order given here.
            strategies.clear();
            std::istringstream list(value);
            for (std::string name; std::getline(list, name, ',');)
                for (std::size_t s = 0; s < STRATEGY_NAMES.size(); ++s)
                    if (name == STRATEGY_NAMES[s])
                        strategies.push_back(static_cast<Strategy>(s));
        }
    }
    std::vector<Job> pending;
    // Every strategy gets the same run of seeds, by default 1 to 24, so their results can be
    // compared seed by seed.
    for (Strategy strategy : strategies)
        for (int g = 0; g < games; ++g)
            pending.push_back({strategy, firstSeed + static_cast<unsigned>(g)});
    std::map<int, std::vector<Result>> results;
    std::vector<Job> running;
    std::size_t next = 0;
    int failed = 0;
    // Fills the free places with new children, then waits for one of them to end and collects its
    // result, until no job is left or running.
    while (next < pending.size() || !running.empty()) {
        while (next < pending.size() && static_cast<int>(running.size()) < jobs) {
            Job job = pending[next++];
            int fds[2];
            if (::pipe(fds) != 0)
                return 2;
            job.pid = ::fork();
            if (job.pid == 0) {
                ::close(fds[0]);
                // Silences the log, standard output and the engine's lines in the child only;
                // standard error stays open for the trace and for errors.
                spdlog::set_level(spdlog::level::off);
                (void)!std::freopen("/dev/null", "w", stdout);
                engine::EngineLog::SetSink([](engine::EngineLogLevel, std::string_view) {});
                std::string line;
                // Both outcomes end in _exit, or the child would fall into the parent's loop and
                // start games of its own. Code 1 tells the parent that the game threw.
                try {
                    line = PlayGame(job.strategy, job.seed, days).Line();
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "%s seed %u: %s\n", STRATEGY_NAMES[static_cast<int>(job.strategy)],
                                 job.seed, e.what());
                    ::_exit(1);
                }
                (void)!::write(fds[1], line.data(), line.size());
                ::close(fds[1]);
                ::_exit(0);
            }
            ::close(fds[1]);
            // The parent has just closed its copy of the write end; otherwise the read further
            // down would never see the end of the data.
            job.pipe = fds[0];
            running.push_back(job);
        }
        int status = 0;
        // Children end in any order, so the job is looked up by the process id that wait returns.
        const pid_t done = ::wait(&status);
        auto it =
            std::find_if(running.begin(), running.end(), [done](const Job& j) { return j.pid == done; });
        if (it == running.end())
            continue;
        char buffer[4096];
        // Reads until end of file, as a result may arrive in several pieces.
        for (ssize_t got; (got = ::read(it->pipe, buffer, sizeof buffer)) > 0;)
            it->output.append(buffer, static_cast<std::size_t>(got));
        ::close(it->pipe);
        // A child killed by a signal, one with another exit code and one that wrote nothing all
        // count as failed and stay out of the statistics.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !it->output.empty()) {
            Result result = Result::Parse(it->output);
            result.seed = it->seed;
            // Results are stored in the order in which games finish, so lost seeds may print out
            // of order; the medians sort their own values.
            results[static_cast<int>(it->strategy)].push_back(result);
        } else
            ++failed;
        running.erase(it);
    }
    // A strategy whose games all failed gets an empty list from the map here, which Report
    // announces as no game finished.
    for (Strategy strategy : strategies)
        Report(strategy, results[static_cast<int>(strategy)], days);
    if (failed)
        std::printf("%d games stopped with an error\n", failed);
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace korv::balance

int main(int argc, char** argv) {
    return korv::balance::Main(argc, argv);
}
