/*
 * Checks how random shop events are drawn and what applying one does to a game, with the content,
 * the hired staff and the random numbers replaced by fakes. A test builds a World, puts an event
 * row into its story, installs a random stream and then calls the static service, which reads that
 * shared state. Scripted numbers are consumed from the front, so their order must match the order
 * of the service's draws. The last test goes through DirectEventManager and compares the player's
 * message with what was really lost.
 */
#include <gtest/gtest.h>

#include <functional>

#include "StoryFixtures.h"
#include "data/Log.h"
#include "data/PCSkillMethods.h"
#include "data/RandomStream.h"
#include "rules/DirectEventManager.h"
#include "rules/DirectEventService.h"
#include "text/TextManager.h"

using namespace korv;
using data::EventEffect;
using data::Quality;
using data::Rarity;
using rules::DirectEventService;

namespace {

// The service holds a plain pointer to the employee generator. The constructor body runs once the
// members exist and the destructor body before they go, so the pointer doesn't outlive
// `employees`.
struct World : rules::test::StoryGame {
    World() { DirectEventService::UseEmployeeGenerator(&employees); }
    ~World() { DirectEventService::UseEmployeeGenerator(nullptr); }

    // The id 3 given here is the one the journal test expects in the log. Equal minimum and
    // maximum make an event whose value needs no range draw.
    data::DirectEvent Row(EventEffect effect, int valueMin, int valueMax, bool positive = true) {
        data::DirectEvent row;
        row.SetId(3);
        row.SetPositive(positive);
        row.SetEffect(effect);
        row.SetFrequency(10);
        row.SetValueMin(valueMin);
        row.SetValueMax(valueMax);
        row.SetLife(5);
        return row;
    }

    rules::test::FakeStoryContent story;
    // Holds a reference to `story`, so it must stay declared after it: members are destroyed in
    // reverse order, and the registration then ends before the content does.
    rules::ScopedStoryContent scopedStory{story};
    rules::test::FakeEmployeeGenerator employees;
    data::LogCapture log;
};

/// Scripted value draws that also records the bounds of each range draw.
class RecordingRandom final : public data::RandomSource {
public:
    std::vector<float> values;
    std::vector<int> ranges;
    std::vector<std::pair<int, int>> askedRanges;
    float Value() override {
        // An unplanned draw throws instead of returning a default, so a change in the number of
        // draws shows up as a failure at that draw.
        if (values.empty())
            throw std::logic_error("unscripted value draw");
        const float v = values.front();
        values.erase(values.begin());
        return v;
    }
    int Range(int min, int maxExclusive) override {
        // Recorded before the check for an empty script, so the bounds are kept even when the draw
        // then throws.
        askedRanges.emplace_back(min, maxExclusive);
        if (ranges.empty())
            throw std::logic_error("unscripted range draw");
        const int v = ranges.front();
        ranges.erase(ranges.begin());
        return v;
    }
};

}  // namespace

TEST(DirectEventServiceTest, TheDrawTestsTheChanceTheConditionsTheSignAndScalesCashByLevel) {
    World w;
    data::PC& pc = w.Game().Pc();
    pc.SetCompetence(2), pc.SetCharisma(2), pc.SetInsight(2), pc.SetLuck(2);  // BEGINNER
    w.story.event = w.Row(EventEffect::WIN_CASH, 100, 300);

    RecordingRandom random;
    random.values = {0.07f, 0.9f};  // the window's chance passes; the sign test fails: negative
    // Returned as it stands, without a check against the bounds asked for; 450 is chosen to lie
    // inside 300..900.
    random.ranges = {450};
    data::ScopedRandomStream scoped(random);
    const auto event = DirectEventService::GenerateWindowDirectEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(w.story.askedPositive, false);
    // BEGINNER (level 2) multiplies cash by 3: the range 100..300 becomes 300..900, its top included.
    EXPECT_EQ(random.askedRanges.at(0), std::make_pair(300, 901));
    // The drawn value replaces both ends of the range, so the event carries one settled amount
    // from here on.
    EXPECT_EQ(event->ValueMin(), 450);
    EXPECT_EQ(event->ValueMax(), 450);
    // A new game holds NONE, INV_FREE, CASH, EMP_FREE, NOT_NOVICE (now BEGINNER), SKILL_AVAILABLE_1,
    // REP_NOT_AT_MIN and MAX.
    using C = data::EventCondition;
    EXPECT_EQ(w.story.askedConditions,
              (std::vector<C>{C::NONE, C::INV_FREE, C::CASH, C::EMP_FREE, C::NOT_NOVICE, C::SKILL_AVAILABLE_1,
                              C::REP_NOT_AT_MIN, C::REP_NOT_AT_MAX}));

    // A failed chance test draws nothing more; a single value stands unscaled.
    random.values = {0.0701f};
    // 0.07 passed above and 0.0701 fails here, which pins the chance at 0.07 with the limit itself
    // included.
    EXPECT_FALSE(DirectEventService::GenerateWindowDirectEvent());
    w.story.event = w.Row(EventEffect::LOSE_CASH, 500, 500);
    // One value for the journal's chance and one for the sign. No range is scripted, the 450
    // having been used, so a range draw for 500..500 would throw.
    random.values = {0.03f, 0.1f};
    const auto journal = DirectEventService::GenerateJournalDirectEvent();
    ASSERT_TRUE(journal);
    // Still a BEGINNER, yet 500 does not become 1,500: the level factor goes with a real range.
    EXPECT_EQ(journal->ValueMax(), 500);
    EXPECT_TRUE(random.values.empty());
}

TEST(DirectEventServiceTest, AJournalEventAlreadyRunningOrAFullListGivesNone) {
    World w;
    w.story.event = w.Row(EventEffect::QUEUE_MOD, 10, 10);
    // A copy of the row with the same id 3 is already running, which is what makes the service
    // turn down the drawn event.
    w.Game().DirectEventList().push_back(*w.story.event);
    data::ScriptedRandom script;
    // Low enough to pass the chance and the sign test, so the refusal comes from the duplicate and
    // not from a failed draw.
    script.PushValues({0.0f, 0.0f});
    data::ScopedRandomStream scoped(script);
    EXPECT_FALSE(DirectEventService::GenerateJournalDirectEvent());
    EXPECT_TRUE(w.log.Contains(data::LogLevel::Info,
                               "Extracted a journal event (id:3) already ongoing, returning null"));
    // Pads the list with default events up to the limit; their content doesn't matter, since the
    // size alone blocks a new one.
    w.Game().DirectEventList().resize(DirectEventService::MAXIMUM_ONGOING_JOURNAL_EVENT);
    EXPECT_FALSE(DirectEventService::GenerateJournalDirectEvent());  // no draw at all
}

// Runs a table of effects, one new World per row. `amount` must report what really happened rather
// than what was asked, and `details` stays empty when there is no single thing to name. Limits are
// covered too: a new game's reputation of 61 changed by -70 stops at 1 instead of going to -9.
TEST(DirectEventServiceTest, Effects) {
    using Arrange = std::function<void(World&)>;
    using Check = std::function<void(World&, const rules::EventEffectResult&)>;
    const auto items = [](World& w) { return w.shop.GetNumberOfItemsInInventory(); };
    // Builds the expected text through the same lookup as the game, so the checks don't depend on
    // the wording or language of item names.
    const auto name = [](World& w, std::size_t i) {
        return text::TextManager::LocalizedItemName(w.Game().Shop().InventoryList().at(i).Item());
    };
    const struct {
        EventEffect effect;
        int value;
        Arrange arrange;
        Check check;
    } cases[] = {
        {EventEffect::LOSE_RARE_ITEM, 3, [](auto& w) { w.Own(Rarity::COMMON), w.Own(Rarity::MYTHIC); },
         [&](auto& w, auto& r) {
             // Three rare pieces are asked for but the mythic one is the only match, so the common
             // one stays and the amount is 1.
             EXPECT_EQ(items(w), 1);
             EXPECT_EQ(r.amount, 1);
             EXPECT_TRUE(r.details);
         }},
        {EventEffect::LOSE_ITEM, 0, [](auto& w) { w.Own(Rarity::COMMON); },
         [&](auto& w, auto& r) {
             // A value of 0 takes nothing, even with a piece in stock.
             EXPECT_EQ(items(w), 1);
             EXPECT_FALSE(r.details);
             EXPECT_EQ(r.amount, 0);
         }},
        {EventEffect::WIN_ITEM, 2,
         [](auto& w) {
             for (int i = 0; i < 20; ++i)
                 w.Own(Rarity::COMMON);
         },
         [&](auto& w, auto& r) {
             // Twenty pieces in stock don't hold the gift back. New pieces are appended, so they
             // sit at indexes 20 and 21 and are named in that order.
             EXPECT_EQ(items(w), 22);
             EXPECT_EQ(r.details, name(w, 20) + ", " + name(w, 21));
             EXPECT_TRUE(w.Game().Shop().InventoryList()[21].Item().Authentic());
         }},
        {EventEffect::WIN_RARE_ITEM,
         1,
         {},
         [&](auto& w, auto&) {
             // Stops this check before the indexing below, which would be undefined on an empty
             // inventory.
             ASSERT_EQ(items(w), 1);
             EXPECT_GE(w.Game().Shop().InventoryList()[0].Item().FinalRarity(), Rarity::RARE);
             EXPECT_EQ(w.Game().Shop().InventoryList()[0].Payed(), 0);
         }},
        {EventEffect::LOSE_CASH,
         200'000,
         {},
         [](auto& w, auto& r) {
             // Cash may go below zero: 100,000 - 200,000 is kept as -100,000, not cut at 0.
             EXPECT_EQ(w.Game().Cash(), -100'000);
             EXPECT_FALSE(r.details);
         }},
        {EventEffect::WIN_CASH, 5, {}, [](auto& w, auto&) { EXPECT_EQ(w.Game().Cash(), 100'005); }},
        {EventEffect::LOSE_EMP, 2, [](auto& w) { w.Employ(data::EmployeeType::CLERK); },
         [](auto& w, auto& r) {
             // Two are to leave but one is employed, so the amount is 1 and one name is given.
             EXPECT_EQ(w.shop.TotalEmployeeCount(), 0);
             EXPECT_EQ(r.amount, 1);
             EXPECT_EQ(r.details, text::TextManager::GetEmployeeName(data::EmployeeType::CLERK));
         }},
        // Every passive place taken: an active employee comes although the 0.3 test failed.
        {EventEffect::WIN_EMP, 1,
         [](auto& w) {
             for (auto t : {data::EmployeeType::ANALYST, data::EmployeeType::CLERK, data::EmployeeType::LUCK,
                            data::EmployeeType::PROFILER, data::EmployeeType::ADVERTISER})
                 w.Employ(t);
         },
         [](auto& w, auto& r) {
             // Exactly one request reached the generator, and it was for an active employee.
             EXPECT_EQ(w.employees.askedActive, std::vector<bool>{true});
             EXPECT_EQ(w.shop.TotalEmployeeCount(), 6);
             EXPECT_EQ(r.amount, 1);
             // An employee won through an event costs nothing on arrival.
             EXPECT_EQ(w.Game().Cash(), 100'000);
         }},
        // No skill of a new game can fall: nothing happens, no details.
        {EventEffect::LOSE_SKILL,
         1,
         {},
         [](auto& w, auto& r) {
             EXPECT_FALSE(r.details);
             EXPECT_EQ(r.amount, 0);
             EXPECT_EQ(w.Game().Pc().SumOfCharacteristics(), 0);
         }},
        {EventEffect::WIN_SKILL,
         10,
         {},
         [](auto&, auto& r) {
             // A rise of 10 fits no skill even from 0, and it is dropped whole rather than cut to
             // the highest value.
             EXPECT_FALSE(r.details);
             EXPECT_EQ(r.amount, 0);
         }},
        {EventEffect::WIN_SKILL, 2,
         [](auto& w) {
             // 8 + 2 would reach the same unreachable 10, so luck, still at 0, is the one skill
             // left to rise and the result doesn't hang on the seed.
             w.Game().Pc().SetCompetence(8), w.Game().Pc().SetCharisma(8), w.Game().Pc().SetInsight(8);
         },
         [](auto& w, auto& r) {
             EXPECT_EQ(w.Game().Pc().Luck(), 2);
             EXPECT_EQ(r.details, data::PCSkillMethods::getLocalizedDescription(data::PCSkill::LUCK));
             EXPECT_EQ(r.amount, 2);
         }},
        {EventEffect::CHANGE_REP, -70, {}, [](auto& w, auto&) { EXPECT_EQ(w.Game().Reputation(), 1); }},
        {EventEffect::CHANGE_ITEM_QUALITY, -1,
         [](auto& w) { w.Own(Rarity::COMMON, Quality::TERRIBLE), w.Own(Rarity::COMMON, Quality::GOOD); },
         [&](auto& w, auto& r) {
             // The terrible piece can't fall further and is passed over, so the good one is picked
             // whatever the draw.
             EXPECT_EQ(w.Game().Shop().InventoryList()[0].Item().Quality(), Quality::TERRIBLE);
             EXPECT_EQ(w.Game().Shop().InventoryList()[1].Item().Quality(), Quality::BAD);
             EXPECT_EQ(r.details, name(w, 1));
         }},
        {EventEffect::CHANGE_ITEM_QUALITY, 1, [](auto& w) { w.Own(Rarity::COMMON, Quality::VERY_GOOD); },
         [](auto&, auto& r) { EXPECT_FALSE(r.details); }},
        {EventEffect::CHANGE_ITEM_QUALITY_ALL, 2,
         [](auto& w) { w.Own(Rarity::COMMON, Quality::TERRIBLE), w.Own(Rarity::COMMON, Quality::GOOD); },
         [](auto& w, auto& r) {
             // Two steps up lead from TERRIBLE over BAD to GOOD, while GOOD stops at VERY_GOOD
             // after one.
             EXPECT_EQ(w.Game().Shop().InventoryList()[0].Item().Quality(), Quality::GOOD);
             EXPECT_EQ(w.Game().Shop().InventoryList()[1].Item().Quality(), Quality::VERY_GOOD);
             EXPECT_FALSE(r.details);
         }},
        {EventEffect::SELL_FROM_AUCTION, 0,
         [](auto& w) {
             data::AuctionSell sale;
             sale.SetItemOnAuction(w.Own(Rarity::RARE));
             sale.SetItemOnAcutionSellingPrice(7'000);
             w.Game().SetCurrentAuctionSell(sale);
         },
         [&](auto& w, auto&) {
             // The price is added to the 100,000 of a new game; the piece still counts in the
             // inventory after this effect.
             EXPECT_EQ(w.Game().Cash(), 107'000);
             EXPECT_EQ(items(w), 1);
         }},
        {EventEffect::SELL_FROM_AUCTION, 0, {}, [](auto& w, auto&) { EXPECT_EQ(w.Game().Cash(), 100'000); }},
        {EventEffect::QUEUE_MOD,
         20,
         {},
         [](auto& w, auto& r) {
             // Applying a queue change directly leaves the list of running events alone.
             EXPECT_FALSE(r.details);
             EXPECT_TRUE(w.Game().DirectEventList().empty());
         }},
        {EventEffect::ERROR,
         1,
         {},
         [](auto& w, auto& r) {
             EXPECT_FALSE(r.details);
             EXPECT_EQ(w.Game().Cash(), 100'000);
         }},
    };
    // One stream runs through the whole table, so adding or moving a row changes the draws of
    // later rows. The checks must therefore hold for any draw.
    data::SeededRandom random(21);
    data::ScopedRandomStream scoped(random);
    for (const auto& c : cases) {
        World w;
        // An empty `{}` in the table is an empty std::function, and calling one would throw.
        if (c.arrange)
            c.arrange(w);
        SCOPED_TRACE(data::EnumToString(c.effect) + " " + std::to_string(c.value));
        if (c.effect == EventEffect::WIN_EMP) {
            data::ScriptedRandom script;
            // 0.9 fails the 0.3 test for an active employee; the 0 answers the one range draw that
            // follows.
            script.PushValue(0.9f).PushRange(0);
            data::ScopedRandomStream scopedScript(script);
            // The effect is applied while the arguments are evaluated, and `w` is passed by
            // reference, so the check sees the changed game.
            c.check(w, DirectEventService::ApplyEventEffect(c.effect, c.value));
            continue;
        }
        c.check(w, DirectEventService::ApplyEventEffect(c.effect, c.value));
    }
}

TEST(DirectEventServiceTest, TheWindowMessageTellsWhatReallyHappened) {
    World w;
    w.Game().Pc().SetLuck(9);
    w.Own(Rarity::RARE);
    // Read before the manager runs, because the item is gone from the inventory afterwards.
    const std::string lostName =
        text::TextManager::LocalizedItemName(w.Game().Shop().InventoryList()[0].Item());
    w.story.event = w.Row(EventEffect::LOSE_ITEM, 3, 3, false);
    data::ScriptedRandom script;
    script.PushValue(0.5f);             // no journal event
    script.PushValues({0.01f, 0.99f});  // a window event, negative
    script.PushRange(0);                // the one item lost
    data::ScopedRandomStream scoped(script);
    rules::DirectEventManager events;
    const auto message = events.Initialize();
    ASSERT_TRUE(message);
    // The row says 3 but one item was there to lose, so the expected message is built from a copy
    // with the value 1.
    data::DirectEvent told = *w.story.event;
    told.SetValueMin(1), told.SetValueMax(1);
    EXPECT_EQ(message->Description(), text::TextManager::GenerateEventAdDescription(told, lostName));
    EXPECT_EQ(message->ClipType(), data::WindowAudioType::NEGATIVE_EVENT);
    EXPECT_FALSE(events.JournalEvent());
    // The correction is for the message alone: the manager's own event keeps the 3.
    EXPECT_EQ(events.WindowEvent()->ValueMax(), 3);
    // A window event takes effect at once and is not added to the running events.
    EXPECT_TRUE(w.Game().DirectEventList().empty());
    EXPECT_EQ(w.shop.GetNumberOfItemsInInventory(), 0);
}
