/*
 * Checks the sentences a customer speaks, the item descriptions and the dialogue labels, then the
 * shared helpers for prices, colours and placeholders. Many sentences are put together from
 * numbered variants, so a test queues the numbers the random stream will hand out and reads from
 * the result which rows were used. Because one draw too many or too few shifts what follows,
 * several tests also check the draw count or that the queue is empty. The last two tests need no
 * table and run without the fixture.
 */
#include <gtest/gtest.h>

#include "data/DisplayLanguage.h"
#include "data/Item.h"
#include "data/NPC.h"
#include "data/RandomStream.h"
#include "text/LocalizationTestTables.h"
#include "text/TextManager.h"

using namespace korv;
using data::ScriptedRandom;
using text::TextManager;

namespace {

// Each text names its key, so a sentence shows which variants were drawn.
constexpr const char* FIXTURE = R"csv(Key,Text
Hello2,H2
Im4,I4
And1," and"
IFoundThis3,"found {thisItem} {room}"
ThisItem1,this {item}
Room5,R5
AndIWantToSellIt7," S7."
ISawThis9,saw {that}
That2,that {item}
AndIWantToBuyIt1," B1."
itemName_42,Lamp
CounterOffer1,C1 {propose} {yourOffer}
CounterOffer2,C2 {yourOffer} {propose}
CounterOffer3,C3 {yourOffer}. {propose}
CounterOffer4,C4 {propose}
CounterOffer5,C5 {yourOffer} {myOffer}
Propose6,ask {myOffer}?
WTFRUKiddinMe8,W8!
IdentifiedAsFakeByNPC5,F5 {iSueYou} {leavingSpeech}
ISueYou6,U6
ImLeaving1,L1
Bye4,B4
GetNoDealSpeech2,N2 {leavingSpeech}
GetDealSpeech6,D6
MyFirstPriceIs1,first {price}
AcceptedOffer1,{difference}ok {price}
FakeAware1,aware {fake}
FakeAware2,unaware {fake}
notebookItemJobDoneFakeWord,FAKE
AlreadySold1,{intro} / {buySell} / {item}
NPCBuySell1,buy
NPCBuySell2,sell
BasicItemDescription,{itemName} of {itemYear}
ContextItemDescription,", {context}"
itemContext_7,used
PersonalityPrefixBelong,belonged to {personality}
PersonalityPrefixSign,signed by {personality}
itemPersonality_3,Ada
genericUseItem,items
genericUseRep,rep
charCustInsightName,Öngörü
baloonButtonBrainwash,Wash ({brainWashNum})
)csv";

data::BaseItem BaseItemWithId(int id) {
    data::BaseItem base;
    base.SetId(id);
    return base;
}

// Makes a customer named Ada Byron with item 42, which the table calls "Lamp". Pass false for
// authentic to give the customer a fake, which matters to the asides on an accepted offer.
data::NPC Customer(data::NPCType type, bool authentic = true) {
    data::NPC npc;
    npc.SetType(type);
    data::Generality name;
    name.SetName("Ada");
    name.SetSurname("Byron");
    npc.SetGenerality(name);
    data::Item item;
    item.SetBaseItem(BaseItemWithId(42));
    item.SetAuthentic(authentic);
    npc.SetItem(item);
    return npc;
}

// The scope refers to random_ and must be declared after it, so that it ends before the stream
// does.
class TextManagerTest : public ::testing::Test {
protected:
    test::EnglishFixtureTexts texts_{FIXTURE};
    ScriptedRandom random_;
    data::ScopedRandomStream randomScope_{random_};
};

}  // namespace

TEST_F(TextManagerTest, SellerPresentationDrawsSevenTimesInOrder) {
    random_.PushRange(2).PushRange(4).PushRange(1).PushRange(3).PushRange(1).PushRange(5).PushRange(7);
    EXPECT_EQ(TextManager::PresentationSpeech(Customer(data::NPCType::SELLER)),
              "H2 I4 Ada Byron and found this Lamp R5 S7.");
    EXPECT_EQ(random_.DrawCount(), 7);
}

// The third draw is 2, and the table has no And2 row: that variant is a plain comma set straight
// after the surname. A buyer has no room part, hence one draw fewer than a seller.
TEST_F(TextManagerTest, BuyerPresentationDrawsSixTimesAndTheBareCommaFollowsTheSurname) {
    random_.PushRange(2).PushRange(4).PushRange(2).PushRange(9).PushRange(2).PushRange(1);
    EXPECT_EQ(TextManager::PresentationSpeech(Customer(data::NPCType::BUYER)),
              "H2 I4 Ada Byron, saw that Lamp B1.");
    EXPECT_EQ(random_.DrawCount(), 6);
}

// Such a character gets empty strings and must not touch the random stream, or the draws of
// whatever comes next would shift.
TEST_F(TextManagerTest, RecurrentCharactersHaveNoCustomerTypeLines) {
    auto npc = Customer(data::NPCType::RECURRENT);
    EXPECT_EQ(TextManager::PresentationSpeech(npc), "");
    EXPECT_EQ(TextManager::NPCBuySell(npc.Type()), "");
    EXPECT_EQ(TextManager::PCBuySellIng(npc.Type()), "");
    EXPECT_EQ(TextManager::GetBuyerSeller(npc.Type()), "");
    EXPECT_EQ(random_.DrawCount(), 0);
}

// The first amount fills {myOffer} and the second {yourOffer}. The proposal is a row of its own,
// filled with 2,500 before it is inserted. In variant 3 it follows a full stop, so its first
// letter is raised: "ask" becomes "Ask".
TEST_F(TextManagerTest, CounterOfferFillsEachVariantAsItsRowSays) {
    const std::pair<int, std::string> cases[] = {
        {1, "C1 ask 2,500? {yourOffer}"},
        {2, "C2 1,200 ask 2,500?"},
        {3, "C3 1,200. Ask 2,500?"},
        {4, "C4 ask 2,500?"},
        {5, "C5 1,200 2,500"},
    };
    for (const auto& [variant, expected] : cases) {
        random_.PushRange(variant);
        // Variant 5 names both amounts itself and takes no proposal, so a second number would be
        // left in the queue and fail the check after the loop.
        if (variant != 5)
            random_.PushRange(6);
        EXPECT_EQ(TextManager::CounterOffer(2500, 1200, false), expected) << variant;
    }
    EXPECT_EQ(random_.Remaining(), 0u);
}

// With the last argument true the draws are the outraged line, 8, and the proposal, 6. The
// customer's 100 does not appear in the text.
TEST_F(TextManagerTest, OutrageNeverDrawsACounterOfferVariant) {
    random_.PushRange(8).PushRange(6);
    EXPECT_EQ(TextManager::CounterOffer(300, 100, true), "W8! ask 300?");
    EXPECT_EQ(random_.DrawCount(), 2);
}

// The fraction decides how a customer leaves: 0.5 still gives the ImLeaving line and 0.51 gives
// the Bye line, so the boundary belongs to the first. A deal that was made uses a single row and
// has no leaving part.
TEST_F(TextManagerTest, LeavingLinesDrawTheirPartsInOrder) {
    random_.PushRange(5).PushRange(6).PushValue(0.5f).PushRange(1);
    EXPECT_EQ(TextManager::IdentifiedAsFakeByNPC(), "F5 U6 L1");
    random_.PushRange(2).PushValue(0.51f).PushRange(4);
    EXPECT_EQ(TextManager::GetRisolutiveSpeech(false), "N2 B4");
    random_.PushRange(6);
    EXPECT_EQ(TextManager::GetRisolutiveSpeech(true), "D6");
    EXPECT_EQ(random_.Remaining(), 0u);
}

// The difference is the price minus the last argument: 1500 - 2000 gives a red "- $ 500", and 10 -
// 10 counts as a green "+ $ 0". It stands on its own line above the sentence and is absent for a
// seller. The aware aside follows the third argument even if the item is genuine. The unaware one
// needs a fake and shows for the buyer but not for the seller. The table's "FAKE" is lowered in
// both.
TEST_F(TextManagerTest, AcceptedOfferShowsTheDifferenceOnlyToABuyerAndTheFakeAsides) {
    const std::string red = "<color=#C63B27>";
    EXPECT_EQ(TextManager::AcceptedOffer(Customer(data::NPCType::BUYER), 1500, false, true, 2000),
              "<size=70> " + red + "- $ 500</color></size>\nok 1,500");
    EXPECT_EQ(TextManager::AcceptedOffer(Customer(data::NPCType::SELLER), 1500, false, false, 2000),
              "ok 1,500");
    EXPECT_EQ(TextManager::AcceptedOffer(Customer(data::NPCType::SELLER), 10, true, false, 0),
              "ok 10 aware " + red + "fake</color>");
    EXPECT_EQ(TextManager::AcceptedOffer(Customer(data::NPCType::BUYER, false), 10, false, true, 10),
              "<size=70> <color=#248F29>+ $ 0</color></size>\nok 10 unaware " + red + "fake</color>");
    EXPECT_EQ(TextManager::AcceptedOffer(Customer(data::NPCType::SELLER, false), 10, false, false, 0),
              "ok 10");
}

// The three numbers are those that open a presentation: greeting, name and joining word. The
// {intro} part therefore ends in "and".
TEST_F(TextManagerTest, AlreadySoldOpensWithTheIntroduction) {
    random_.PushRange(2).PushRange(4).PushRange(1);
    EXPECT_EQ(TextManager::AlreadySold(Customer(data::NPCType::BUYER)), "H2 I4 Ada Byron and / buy / Lamp");
}

// The year is shown without grouping, unlike a price. The context part brings its own comma and
// space so that it can follow the basic description. For a personality, 0.5 selects the "belonged
// to" row and 0.9 the "signed by" row.
TEST_F(TextManagerTest, ItemDescriptionParts) {
    data::Item item = Customer(data::NPCType::SELLER).Item();
    item.SetDating(1888);
    data::ItemContext context;
    context.SetId(7);
    item.SetContext(context);
    EXPECT_EQ(TextManager::BasicItemDescription(item), "Lamp of 1888");
    EXPECT_EQ(TextManager::ContextItemDescription(item), ", used");
    random_.PushValue(0.5f).PushValue(0.9f);
    EXPECT_EQ(TextManager::PersonalityItemDescription(3), "belonged to Ada");
    EXPECT_EQ(TextManager::PersonalityItemDescription(3), "signed by Ada");
}

// Cash and item changes show their amount, while a reputation change shows its size in signs
// alone: 12 gives "++" and -20 gives "---". Zero falls on the minus side. The skill check goes in
// front of a choice and so ends with a space. Its name is put in capitals beyond ASCII, "Öngörü"
// to "ÖNGÖRÜ", and a condition that is no skill leaves the brackets empty.
TEST_F(TextManagerTest, DialogueSuffixes) {
    EXPECT_EQ(TextManager::DialogueChoiceWithCashChange(1500, true), " [+$ 1,500]");
    EXPECT_EQ(TextManager::DialogueChoiceWithInvChange(2, false), " [-2 items]");
    EXPECT_EQ(TextManager::DialogueChoiceWithRepChange(12), " [++ rep]");
    EXPECT_EQ(TextManager::DialogueChoiceWithRepChange(-20), " [--- rep]");
    EXPECT_EQ(TextManager::DialogueChoiceWithRepChange(0), " [- rep]");
    EXPECT_EQ(TextManager::DialogueChoiceWithSkillCheck(data::DialogueChoiceConditionKey::HAS_INSIGHT),
              "[ÖNGÖRÜ] ");
    EXPECT_EQ(TextManager::DialogueChoiceWithSkillCheck(data::DialogueChoiceConditionKey::HAS_CASH), "[] ");
    EXPECT_EQ(TextManager::Brainwash(3), "Wash (3)");
}

// For a difference the second number is taken from the first: -3 and 2 give -5. The third argument
// writes it as money, with the sign before the currency mark, and the fourth adds the parentheses,
// which stay outside the colour. Raising a first letter works on whole characters, not bytes, as
// "èra" shows.
TEST_F(TextManagerTest, SharedMechanics) {
    EXPECT_EQ(TextManager::ColoredDifference(100, 100, false, false), "<color=#248F29>+0</color>");
    EXPECT_EQ(TextManager::ColoredDifference(-3, 2, false, true), "(<color=#C63B27>-5</color>)");
    EXPECT_EQ(TextManager::ColoredDifference(1500, 2000, true, true), "(<color=#C63B27>- $ 500</color>)");
    EXPECT_EQ(TextManager::ItemEstimatedValue(0), "$ ???");
    EXPECT_EQ(TextManager::ItemEstimatedValue(1234), "$ 1,234");
    EXPECT_EQ(TextManager::SizedText(70, "x"), "<size=70>x</size>");
    EXPECT_EQ(TextManager::ColoredText(TextManager::RECURRENT_TEXT_COLOR, "x"), "<color=#FF8E00>x</color>");
    EXPECT_EQ(TextManager::ToUpperCaseFirstLetter("a"), "A");
    EXPECT_EQ(TextManager::ToUpperCaseFirstLetter(""), "");
    EXPECT_EQ(TextManager::ToUpperCaseFirstLetter("èra"), "Èra");
    EXPECT_EQ(TextManager::ToUpperCaseFirstLetter("ıi"), "Ii") << "en-US rules whatever the language";
    EXPECT_EQ(TextManager::GetLocalizedTextByKey("nope"), "[ERROR KEY nope]");
}

// The pairs are applied one after another over the whole text. With a set to "{b}" and b to "x",
// "{a} {b}" first becomes "{b} {b}" and then "x x", so the order of the pairs can change the
// result. Within one pair the inserted value is skipped, or "{a}{a}" for a would never end. A
// missing value counts as empty, and names are case-sensitive.
TEST(TextManagerPlaceholdersTest, ReplacesInPairOrder) {
    using P = std::vector<TextManager::Placeholder>;
    EXPECT_EQ(TextManager::ReplacePlaceholders("{price} and {price}", "price", "5"), "5 and 5");
    EXPECT_EQ(TextManager::ReplacePlaceholders("no placeholder", "price", "5"), "no placeholder");
    EXPECT_EQ(TextManager::ReplacePlaceholders("[{price}]", "price", std::nullopt), "[]");
    EXPECT_EQ(TextManager::ReplacePlaceholders("{a} {b}", P{{"a", "{b}"}, {"b", "x"}}), "x x");
    EXPECT_EQ(TextManager::ReplacePlaceholders("{b} {a}", P{{"b", "{a}"}, {"a", "x"}}), "x x");
    EXPECT_EQ(TextManager::ReplacePlaceholders("{a}", P{{"a", "{a}{a}"}}), "{a}{a}")
        << "a value is not scanned again";
    EXPECT_EQ(TextManager::ReplacePlaceholders("{Price}", "price", "5"), "{Price}");
}

TEST(TextManagerCultureTest, NumbersFollowTheDisplayLanguage) {
    data::FixedDisplayLanguage german("German");
    data::ScopedDisplayLanguage scope(german);
    EXPECT_EQ(TextManager::ItemEstimatedValue(1234), "$ 1.234");
}
