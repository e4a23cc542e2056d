/*
 * Pins down the haggling between the player and a customer, mostly by scripting the random draws
 * and checking the trade after a counter-offer. A test builds a service on a customer, which takes
 * the opening draw, then queues more draws and sends counter-offers; the fixture's scripted stream
 * hands the queued values out in order. Since draws must match in kind and order, the tests fix
 * the sequence of the customer's decisions as well as the chances and prices. One sweep puts a
 * seeded stream in place of the script to check general rules over thousands of haggles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/Log.h"
#include "data/NPC.h"
#include "data/RandomStream.h"
#include "rules/PCManager.h"
#include "rules/RulesFixtures.h"
#include "rules/TradeService.h"

using namespace korv::data;
using korv::rules::PCManager;
using korv::rules::Trade;
using korv::rules::TradeService;
using korv::rules::test::FakeGames;
using korv::rules::test::FakeInventory;

namespace {

// One scripted draw: a chance value, or the integer of an ordinary move.
struct Draw {
    bool range;
    float value;
    int integer;
};
// A chance succeeds when the drawn value is at or below it, so the tables probe both sides of an
// edge: V(0.5f) meets a chance of 0.5 and V(0.51f) misses it.
Draw V(float value) {
    return {false, value, 0};
}
Draw R(int integer) {
    return {true, 0.0f, integer};
}

// The defaults describe a patient seller of an authentic item at 1,000 with neutral greed and
// competence; a table row names only what differs, and {} means exactly this customer.
struct Customer {
    NPCType type = NPCType::SELLER;
    int finalPrice = 1'000;
    bool impatient = false;
    int greed = 0;
    int competence = 0;
    bool fake = false;
};

// What the trade shows after one counter-offer.
struct Outcome {
    bool deal = false;
    bool noDeal = false;
    bool identifiedAsFake = false;
    bool lastCall = false;
    bool wtf = false;
    int offer = 0;
};

// Declaration order matters here: the manager is built on games, and the scope on random.
// Destruction runs in reverse, so the scope ends while the scripted stream still exists.
class TradeServiceTest : public ::testing::Test {
protected:
    FakeGames games;
    PCManager manager{games};
    FakeInventory inventory;
    ScriptedRandom random;
    ScopedRandomStream scope{random};

    NPC Make(const Customer& c) {
        NPC npc;
        npc.SetType(c.type);
        npc.SetFinalPrice(c.finalPrice);
        npc.SetImpatient(c.impatient);
        npc.SetGreed(c.greed);
        npc.SetCompetence(c.competence);
        npc.Item().SetAuthentic(!c.fake);
        return npc;
    }

    // The opening draw: 0 makes any customer name his price, 1 makes every one ask the player's.
    TradeService Open(NPC& npc, bool namesPrice, int estimate = 900) {
        // The value is queued before the constructor runs, because the constructor takes it. The
        // service goes on working with the caller's NPC, as the restart test relies on, so the NPC
        // must outlive the service.
        random.PushValue(namesPrice ? 0.0f : 1.0f);
        return TradeService(npc, estimate, manager, inventory);
    }

    // Queues the draws for the next counter-offers. Nothing is consumed here, so a script may
    // cover several calls, but it has to be queued before them.
    void Script(const std::vector<Draw>& draws) {
        for (const Draw& d : draws)
            d.range ? random.PushRange(d.integer) : random.PushValue(d.value);
    }

    void SetCharisma(int value) {
        // The player's own charisma is capped at 9 and the rest comes from a hired clerk: 12
        // becomes 9 plus a clerk hired with 3. Tests that call this in a loop clear the passive
        // employees first, or an earlier clerk would still add to the next case.
        games.game.Pc().SetCharisma(value > 9 ? 9 : value);
        if (value > 9)
            games.Hire(EmployeeType::CLERK, value - 9);
    }
};

// Uses EXPECT throughout, so one failing row reports each field that differs, not just the first.
void ExpectOutcome(const Trade& trade, const Outcome& expected, const std::string& name) {
    EXPECT_EQ(trade.Deal(), expected.deal) << name;
    EXPECT_EQ(trade.NoDeal(), expected.noDeal) << name;
    EXPECT_EQ(trade.IdentifiedAsFake(), expected.identifiedAsFake) << name;
    EXPECT_EQ(trade.LastCall(), expected.lastCall) << name;
    EXPECT_EQ(trade.WtfAreUKiddingMe(), expected.wtf) << name;
    EXPECT_EQ(trade.Offer(), expected.offer) << name;
}

}  // namespace

TEST_F(TradeServiceTest, OpeningChanceAndTheNamedPrice) {
    struct Case {
        bool impatient;
        int estimate;
        float chance;
    };
    // The chance that the customer names his price starts at 0.5, with 0.2 more for impatience and
    // 0.2 more for an estimate of 0 or below; both together give the 0.9 of the last case.
    for (Case c :
         {Case{false, 900, 0.5f}, Case{true, 900, 0.7f}, Case{false, 0, 0.7f}, Case{true, -1, 0.9f}}) {
        NPC npc = Make({.finalPrice = 1'234, .impatient = c.impatient});
        random.PushValue(c.chance);
        TradeService named(npc, c.estimate, manager, inventory);
        EXPECT_EQ(named.Trade().Offer(), 1'240) << c.chance;  // raised to its step of 20
        // Just above the chance he asks for the player's price instead, and the trade shows -1 for
        // both prices because neither side has named one.
        random.PushValue(c.chance + 0.01f);
        TradeService asks(npc, c.estimate, manager, inventory);
        EXPECT_EQ(asks.Trade().Offer(), -1) << c.chance;
        EXPECT_EQ(asks.Trade().PcOffer(), -1);
        EXPECT_EQ(asks.Trade().OfferCount(), 0);
    }
}

TEST_F(TradeServiceTest, ThresholdIsTheEdgeOfTheCharismaBand) {
    struct Case {
        NPCType type;
        int charisma, finalPrice, threshold;
    };
    // Without charisma the band is 20 % of the final price, below it for a seller and above it for
    // a buyer. Results are whole numbers: 80 % of 1,001 is 800.8, giving 801, and 120 % of 2 is
    // 2.4, giving 2. Charisma widens the band, to 560 for the seller at 12 and to 440 for the
    // buyer at 6.
    for (Case c : {Case{NPCType::SELLER, 0, 1'000, 800}, Case{NPCType::BUYER, 0, 1'000, 1'200},
                   Case{NPCType::SELLER, 12, 1'000, 440}, Case{NPCType::BUYER, 6, 1'000, 1'440},
                   Case{NPCType::SELLER, 0, 1'001, 801}, Case{NPCType::BUYER, 0, 2, 2}}) {
        games.game.Shop().PassiveEmployees().clear();
        SetCharisma(c.charisma);
        NPC npc = Make({.type = c.type, .finalPrice = c.finalPrice});
        TradeService service = Open(npc, false);
        EXPECT_EQ(service.ThresholdPrice(), c.threshold) << EnumName(c.type) << " " << c.charisma;
    }
}

TEST_F(TradeServiceTest, OneCounterOffer) {
    struct Case {
        std::string name;
        Customer customer;
        int charisma;
        bool namesPrice;
        int counterOffer;
        // Draws come in a fixed order: the fake test (only for a buyer offered a fake), taking the
        // price, the last call, walking away, and the integer of an ordinary move. Whatever
        // settles the matter earlier drops the rest. A patient customer has no last-call draw on
        // his first counter-offer, a price beyond the threshold leads to no integer, and a price
        // as good as his own needs no draw for taking it.
        std::vector<Draw> draws;
        // A seller at 1,000 with threshold 800 takes 900 at chance (900 - 800) / (1,000 - 800) =
        // 0.5. If he refuses, neutral greed and R(0) move him by 30 % of the gap of 100, to 970.
        // Beyond the threshold even a draw of 0 does not make him accept; he gives way by 5 % of
        // his price instead, to 950. New prices are raised to their step for both sides, so a
        // buyer's 1,050 becomes 1,060 and a seller's 951 becomes 960.
        Outcome outcome;
    };
    const Customer buyer{.type = NPCType::BUYER};
    // In the charisma 12 row the threshold is 440, so 720 lies at (720 - 440) / 560 = 0.5,
    // although it would be beyond the threshold of 800 without charisma.
    const std::vector<Case> cases{
        {"seller takes 900 at chance 0.5", {}, 0, false, 900, {V(0.5f)}, {.deal = true, .offer = 900}},
        {"seller refuses 900 and moves", {}, 0, false, 900, {V(0.51f), R(0)}, {.offer = 970}},
        {"seller's first 700 is beyond 800", {}, 0, false, 700, {V(0.0f)}, {.wtf = true, .offer = 950}},
        {"buyer takes 1,100 at chance 0.5",
         buyer,
         0,
         false,
         1'100,
         {V(0.5f)},
         {.deal = true, .offer = 1'100}},
        {"buyer's 1,300 is beyond 1,200: 1,050 raised",
         buyer,
         0,
         false,
         1'300,
         {V(0.0f)},
         {.wtf = true, .offer = 1'060}},
        {"seller at his final price, no draw", {}, 0, false, 1'000, {}, {.deal = true, .offer = 1'000}},
        {"buyer at or below his named price, no draw",
         {.type = NPCType::BUYER, .finalPrice = 1'234},
         0,
         true,
         1'235,
         {},
         {.deal = true, .offer = 1'235}},
        {"unnamed price: the bare final price moves",
         {.finalPrice = 1'001},
         0,
         false,
         700,
         {V(0.0f)},
         {.wtf = true, .offer = 960}},
        {"named price: the raised price moves",
         {.finalPrice = 1'001},
         0,
         true,
         700,
         {V(0.0f)},
         {.wtf = true, .offer = 970}},
        {"buyer's threshold on his final price",
         {.type = NPCType::BUYER, .finalPrice = 2},
         0,
         false,
         3,
         {V(0.0f)},
         {.wtf = true, .offer = 2}},
        {"seller's threshold on his final price",
         {.finalPrice = 2},
         0,
         false,
         1,
         {V(0.0f)},
         {.wtf = true, .offer = 2}},
        {"impatient last call on the first offer",
         {.impatient = true},
         0,
         false,
         900,
         {V(0.51f), V(0.5f), V(0.11f), R(0)},
         {.lastCall = true, .offer = 970}},
        {"walk-away at chance 0.1 on a last call",
         {.impatient = true},
         0,
         false,
         900,
         {V(0.51f), V(0.5f), V(0.1f)},
         {.noDeal = true, .lastCall = true, .offer = 1'000}},
        {"walk-away beyond the threshold on a last call",
         {.impatient = true},
         0,
         false,
         700,
         {V(0.0f), V(0.5f), V(0.99f)},
         {.noDeal = true, .lastCall = true, .offer = 1'000}},
        {"buyer catches the fake",
         {.type = NPCType::BUYER, .fake = true},
         0,
         false,
         1'100,
         {V(0.8f)},
         {.noDeal = true, .identifiedAsFake = true, .offer = 1'000}},
        {"buyer misses the fake and takes the price",
         {.type = NPCType::BUYER, .fake = true},
         0,
         false,
         1'100,
         {V(0.81f), V(0.5f)},
         {.deal = true, .offer = 1'100}},
        {"a seller's fake is never tested",
         {.fake = true},
         0,
         false,
         900,
         {V(0.5f)},
         {.deal = true, .offer = 900}},
        {"new offer raised onto the counter-offer",
         buyer,
         0,
         false,
         1'020,
         {V(0.95f), R(0)},
         {.deal = true, .offer = 1'020}},
        {"charisma 12 widens the band to 440", {}, 12, false, 720, {V(0.5f)}, {.deal = true, .offer = 720}},
        {"greed 3 and r 15 move a 1,600 gap by 120",
         {.finalPrice = 10'000, .greed = 3},
         0,
         false,
         8'400,
         {V(0.41f), R(15)},
         {.offer = 9'900}},
        {"greed -3 at charisma 12 moves a 200 gap by 117",
         {.greed = -3},
         12,
         false,
         800,
         {V(0.99f), R(0)},
         {.offer = 890}},
    };
    for (const Case& c : cases) {
        games.game.Shop().PassiveEmployees().clear();
        SetCharisma(c.charisma);
        NPC npc = Make(c.customer);
        TradeService service = Open(npc, c.namesPrice);
        // Read after Open, so that the opening draw is not counted against the row.
        const int before = random.DrawCount();
        Script(c.draws);
        service.counterOffer(c.counterOffer);
        // Every scripted draw is taken, in kind and order; one more would have thrown.
        EXPECT_EQ(random.DrawCount() - before, static_cast<int>(c.draws.size())) << c.name;
        // Stops the whole table, because a draw left in the queue would be handed to the next row
        // and make its failure misleading.
        ASSERT_EQ(random.Remaining(), 0u) << c.name;
        ExpectOutcome(service.Trade(), c.outcome, c.name);
        EXPECT_EQ(service.Trade().PcOffer(), c.counterOffer) << c.name;
        EXPECT_EQ(service.Trade().OfferCount(), 1) << c.name;
    }
}

TEST_F(TradeServiceTest, ANewPriceOnOrPastTheCounterOfferTakesTheCounterOffer) {
    struct Step {
        int counterOffer;
        std::vector<Draw> draws;
    };
    struct Case {
        std::string name;
        Customer customer;
        std::vector<Step> steps;
    };
    // In both cases the move alone would carry the customer past the player's price, so the deal
    // has to close at the counter-offer itself. The seller's script runs over three calls: 799
    // stays beyond his threshold of 800, and the last-call draws of 0.99 and 0.95 miss their
    // chances of 0.6 and 0.9.
    const std::vector<Case> cases{
        // 1,940 moves by 3 to 1,943, which its step of 20 would raise to 1,960.
        {"buyer raised past 1,950",
         {.type = NPCType::BUYER, .finalPrice = 1'940},
         {{1'950, {V(0.98f), R(0)}}}},
        // 920, 850, then 92 % of 850 is 782, stepped to 790: below the player's 799.
        {"seller's bad-offer move below 799",
         {.greed = -3},
         {{799, {V(0.99f)}}, {799, {V(0.99f), V(0.99f)}}, {799, {V(0.99f), V(0.95f)}}}},
    };
    for (const Case& c : cases) {
        NPC npc = Make(c.customer);
        TradeService service = Open(npc, false);
        for (const Step& step : c.steps) {
            Script(step.draws);
            service.counterOffer(step.counterOffer);
        }
        ASSERT_EQ(random.Remaining(), 0u) << c.name;
        EXPECT_TRUE(service.Trade().Deal()) << c.name;
        EXPECT_EQ(service.Trade().Offer(), c.steps.back().counterOffer) << c.name;
    }
}

// Many seeded haggles with customers and counter-offers of every kind: whatever the customer
// answers, he never asks the shop worse than the player's last counter-offer, and a deal he
// makes is at that counter-offer.
TEST_F(TradeServiceTest, SweepNoPricePassesTheCounterOffer) {
    SeededRandom seeded(18);
    // Takes over from the fixture's scripted stream for this test, whose empty queue could not
    // feed the haggles. Declared after the stream it uses, so it ends first.
    ScopedRandomStream seededScope(seeded);
    // Customers and counter-offers come from a generator of their own, so the number of draws a
    // trade takes does not shift these choices.
    std::mt19937 pick(18);
    auto between = [&pick](int low, int high) { return std::uniform_int_distribution<int>(low, high)(pick); };
    for (int haggle = 0; haggle < 20'000; ++haggle) {
        games.game.Shop().PassiveEmployees().clear();
        SetCharisma(between(0, 12));
        const bool seller = between(0, 1) == 1;
        NPC npc = Make({.type = seller ? NPCType::SELLER : NPCType::BUYER,
                        .finalPrice = between(1, 60'000),
                        .impatient = between(0, 1) == 1,
                        .greed = between(-3, 3)});
        // The estimate is 0 or 100, which covers both opening chances that depend on it.
        TradeService service(npc, between(0, 1) * 100, manager, inventory);
        // A reference to the service's live trade: the loop condition and the checks below see
        // each counter-offer's result through it.
        const Trade& trade = service.Trade();
        while (!trade.Deal() && !trade.NoDeal() && !trade.LastCall()) {
            // Spreads counter-offers from 60 % to 140 % of the final price, on both sides of the
            // threshold and of the price itself. A price of 1 can give 0, which is a valid
            // counter-offer.
            const int counter =
                std::max(0, static_cast<int>(npc.FinalPrice() * (0.6 + 0.8 * between(0, 100) / 100.0)));
            service.counterOffer(counter);
            const std::string where = "haggle " + std::to_string(haggle) + " " + trade.ToString();
            if (trade.Deal()) {
                ASSERT_EQ(trade.Offer(), counter) << where;
            } else if (!trade.NoDeal()) {
                // Strict on purpose: a price equal to the counter-offer has to be a deal. The last
                // call ends the loop only after its new price has passed this check.
                ASSERT_TRUE(seller ? trade.Offer() > counter : trade.Offer() < counter) << where;
            }
        }
    }
}

TEST_F(TradeServiceTest, ExpertHintAndCompetenceInTheFakeTest) {
    SetCharisma(6);  // takes 0.3 off
    InventoryItem wanted;
    wanted.SetEstimatedByExpert(true);
    inventory.items.push_back(wanted);
    struct Case {
        std::string inventoryId;
        float draw;
        bool caught;
    };
    // 0.8 + 0.3 - 0.3 = 0.8; with the expert's estimate 0.7.
    for (Case c :
         {Case{wanted.Id(), 0.69f, true}, Case{wanted.Id(), 0.71f, false}, Case{"gone", 0.79f, true}}) {
        // Competence adds 0.1 a point to the base chance of 0.8 and charisma 6 takes its 0.3 off
        // again. An inventory id that matches nothing, as in the last case, gets no expert
        // reduction, so 0.79 still catches the fake.
        NPC npc = Make({.type = NPCType::BUYER, .competence = 3, .fake = true});
        npc.SetInventoryId(c.inventoryId);
        TradeService service = Open(npc, false);
        Script({V(c.draw)});
        service.counterOffer(1'000);  // his final price: taken outright when the fake passes
        EXPECT_EQ(service.Trade().IdentifiedAsFake(), c.caught) << c.inventoryId << " " << c.draw;
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST_F(TradeServiceTest, PatientLastCallFromTheSecondCounterOfferThenClosed) {
    NPC npc = Make({});
    TradeService service = Open(npc, false);
    Script({V(0.51f), R(0)});
    service.counterOffer(900);
    ASSERT_EQ(service.Trade().Offer(), 970);
    EXPECT_FALSE(service.Trade().LastCall());

    // 900 against 970: chance 0.5 to take it, then the last call at 0.6, no walk-away, a move of 21.
    Script({V(0.51f), V(0.6f), V(0.5f), R(0)});
    service.counterOffer(900);
    EXPECT_TRUE(service.Trade().LastCall());
    EXPECT_EQ(service.Trade().Offer(), 950);
    EXPECT_EQ(service.Trade().OfferCount(), 2);

    // After the last call the trade is closed: 940 is only logged, and the player's price and the
    // count stay as the second counter-offer left them.
    LogCapture log;
    service.counterOffer(940);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Trade is not updatable"));
    EXPECT_EQ(service.Trade().PcOffer(), 900);
    EXPECT_EQ(service.Trade().OfferCount(), 2);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(TradeServiceTest, CharismaSlowsTheLastCall) {
    SetCharisma(6);  // (0.3 - 0.12) per counter-offer: 0.36 on the second
    NPC npc = Make({.finalPrice = 10'000});
    TradeService service = Open(npc, false);
    // One script for two calls. The first takes V(0.99f) and R(0), as a patient customer has no
    // last-call draw yet; the second takes the other three, where 0.37 just misses 0.36.
    Script({V(0.99f), R(0), V(0.99f), V(0.37f), R(0)});
    service.counterOffer(9'000);
    service.counterOffer(9'000);
    EXPECT_FALSE(service.Trade().LastCall());
    // 0.53 is within 0.54, so the last call comes now, and the walk-away draw of 0.99 keeps him in
    // the trade for one more move.
    Script({V(0.99f), V(0.53f), V(0.99f), R(0)});
    service.counterOffer(9'000);  // 0.54 on the third
    EXPECT_TRUE(service.Trade().LastCall());
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(TradeServiceTest, NegativeCounterOfferIsRefused) {
    NPC npc = Make({});
    TradeService service = Open(npc, false);
    LogCapture log;
    // Nothing is scripted, so a refused counter-offer must not draw. It leaves one warning and a
    // trade as fresh as after opening.
    service.counterOffer(-5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(service.Trade().PcOffer(), -1);
    EXPECT_EQ(service.Trade().OfferCount(), 0);
    EXPECT_EQ(service.Trade().Offer(), -1);
}

TEST_F(TradeServiceTest, FakeDiscountedPrice) {
    struct Case {
        int price, discounted;
    };
    // The discount leaves 60 %, but the result is not simply the nearest whole number: 1,999 gives
    // 1,199.4 and is expected at 1,200.
    for (Case c : {Case{1'000, 600}, Case{1'234, 740}, Case{1'999, 1'200}, Case{5, 3}, Case{0, 0}})
        EXPECT_EQ(TradeService::GetFakeDiscountedPrice(c.price), c.discounted) << c.price;
}

TEST_F(TradeServiceTest, RestartAfterExposingTheSellersFake) {
    NPC npc = Make({.fake = true});
    TradeService service = Open(npc, false);
    Script({V(0.51f), R(0)});
    service.counterOffer(900);
    ASSERT_EQ(service.Trade().Offer(), 970);

    // Set on the test's own NPC, and the service sees it when it restarts: 60 % of 1,000 is 600,
    // whose threshold is 80 % of that, 480.
    npc.SetFinalPrice(TradeService::GetFakeDiscountedPrice(npc.FinalPrice()));
    Script({V(0.0f)});  // the opening draw again: he names his price
    service.Restart();
    EXPECT_EQ(service.ThresholdPrice(), 480);
    EXPECT_EQ(service.Trade().Offer(), 600);
    EXPECT_EQ(service.Trade().PcOffer(), -1);
    EXPECT_EQ(service.Trade().OfferCount(), 0);
    // The estimate given at opening survives the restart, while both prices and the count start
    // afresh.
    EXPECT_EQ(service.EstimatedPcPrice(), 900);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(TradeServiceTest, RecurrentCharacterDoesNotNegotiate) {
    NPC npc = Make({.type = NPCType::RECURRENT});
    LogCapture log;
    EXPECT_THROW(TradeService(npc, 0, manager, inventory), std::invalid_argument);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NPC is neither seller nor buyer"));
    // The type is checked before the opening draw, so a refused customer leaves the random stream
    // untouched.
    EXPECT_EQ(random.DrawCount(), 0);
}

TEST(TradeTest, DebugText) {
    Trade trade;
    EXPECT_EQ(trade.ToString(), "[Trade: Deal=False, NoDeal=False, LastCall=False, Offer=-1]");
    trade.SetDeal(true);
    trade.SetOffer(950);
    EXPECT_EQ(trade.ToString(), "[Trade: Deal=True, NoDeal=False, LastCall=False, Offer=950]");
}
