/*
 * Follows one visit by a character, from its construction to the sentence it opens with. The
 * constructor takes the character, a flag for showing its traits, a flag for an auction and the
 * services it may ask. What it asks depends on the character's type: a seller's item is estimated,
 * a buyer's wanted item is looked up, and a recurrent character causes no such call. The scripted
 * services record their calls in order, so the tests can check what was asked, how often and in
 * which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "FieldNames.h"

#include "data/Guid.h"
#include "data/InventoryItem.h"
#include "data/Log.h"
#include "data/NPCAssetInfo.h"
#include "data/NPCVisitServices.h"

using namespace korv::data;

namespace {

class ScriptedVisitServices final : public NPCVisitServices {
public:
    std::vector<NPCSkill> GetVisibleNPCSkillsByInsight() override {
        calls.push_back("GetVisibleNPCSkillsByInsight");
        return {NPCSkill::GREED, NPCSkill::COLLECTOR};
    }
    // The recorded text includes the arguments, so a wrong competence or auction flag shows up in
    // the call list.
    int EstimatePriceForItem(const Item& item, int fixedCompetence, bool isAuction) override {
        calls.push_back("EstimatePriceForItem " + std::to_string(item.FinalPrice()) + " " +
                        std::to_string(fixedCompetence) + " " + (isAuction ? "auction" : "shop"));
        return 480;
    }
    bool CheckFake() override {
        calls.push_back("CheckFake");
        return true;
    }
    const InventoryItem* GetInventoryItem(const std::string& inventoryId) override {
        calls.push_back("GetInventoryItem " + inventoryId);
        // Points into this object, which keeps ownership; an unknown id gives null.
        return inventoryId == wanted.Id() ? &wanted : nullptr;
    }
    std::string PresentationSpeech(const NPC& npc) override {
        calls.push_back("PresentationSpeech");
        return npc.isBuyer() || npc.isSeller() ? "Hello, " + npc.Generality().Name() : "";
    }

    // Gets a generated id when built, which a buyer must carry to find it.
    InventoryItem wanted;
    std::vector<std::string> calls;
};

NPC MakeNPC(NPCType type, bool authentic = true) {
    NPC npc;
    npc.SetType(type);
    // Differs from the 480 the services answer, so a final price copied in place of an estimate
    // would be noticed.
    npc.Item().SetFinalPrice(500);
    npc.Item().SetAuthentic(authentic);
    npc.Generality().SetName("Ada");
    return npc;
}

}  // namespace

TEST(NPCAssetInfoTest, ANewVisitHasAnUndrawnFigure) {
    ScriptedVisitServices services;
    const NPCAssetInfo visit(MakeNPC(NPCType::RECURRENT), false, false, services);
    EXPECT_TRUE(Guid::IsWellFormed(visit.Id()));
    // The scales start at -1 and the colour fully zeroed, marking a figure whose looks have not
    // been chosen yet.
    EXPECT_FLOAT_EQ(visit.ScaleX(), -1.0f);
    EXPECT_FLOAT_EQ(visit.ScaleY(), -1.0f);
    EXPECT_EQ(visit.SkinColor(), (Color{0, 0, 0, 0}));
    EXPECT_FALSE(visit.NpcSkillList().has_value());
    EXPECT_TRUE(visit.CachedNpcStartingSpeech().empty());
    // A recurrent character sets neither the estimate nor the fake flag.
    EXPECT_EQ(visit.PcItemEstimatedPrice(), 0);
    EXPECT_FALSE(visit.PcItemFakeRecognized());
    EXPECT_TRUE(services.calls.empty());
}

TEST(NPCAssetInfoTest, ASellerIsEstimatedAfterItsTraitsAndOnlyAFakeIsChecked) {
    ScriptedVisitServices services;
    const NPCAssetInfo genuine(MakeNPC(NPCType::SELLER), true, false, services);
    // The traits come before the estimate, and an authentic item causes no CheckFake call.
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"GetVisibleNPCSkillsByInsight", "EstimatePriceForItem 500 0 shop"}));
    EXPECT_EQ(genuine.NpcSkillList(), (std::vector<NPCSkill>{NPCSkill::GREED, NPCSkill::COLLECTOR}));
    EXPECT_EQ(genuine.PcItemEstimatedPrice(), 480);
    EXPECT_FALSE(genuine.PcItemFakeRecognized());

    // Both visits share one recorder, so the first one's calls have to go before the second is
    // built.
    services.calls.clear();
    const NPCAssetInfo fake(MakeNPC(NPCType::SELLER, false), false, true, services);
    // Without the trait flag the skills are not requested, and the fake check comes after the
    // estimate.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"EstimatePriceForItem 500 0 auction", "CheckFake"}));
    EXPECT_TRUE(fake.PcItemFakeRecognized());
}

TEST(NPCAssetInfoTest, ABuyerTakesWhatThePlayerKnowsOfTheWantedItem) {
    ScriptedVisitServices services;
    services.wanted.SetEstimatedPrice(750);
    services.wanted.SetIdentifiedAsCounterfeit(true);
    NPC buyer = MakeNPC(NPCType::BUYER);
    buyer.SetInventoryId(services.wanted.Id());
    NPCAssetInfo visit(buyer, false, false, services);
    // 750 is the player's earlier estimate for the stored item; the services' 480 would mean it
    // had been estimated anew.
    EXPECT_EQ(visit.PcItemEstimatedPrice(), 750);
    EXPECT_TRUE(visit.PcItemFakeRecognized());

    // The item left the shop: the buyer is retargeted later; here nothing is known.
    LogCapture log;
    visit.Npc().SetInventoryId("gone");
    // A failed lookup overwrites the earlier 750 and true with 0 and false, so no knowledge of the
    // former item lingers, and it logs one error.
    visit.AssignItemParametersForPlayer(false, services);
    EXPECT_EQ(visit.PcItemEstimatedPrice(), 0);
    EXPECT_FALSE(visit.PcItemFakeRecognized());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(NPCAssetInfoTest, TheOpeningSentenceIsComposedOnceUntilReset) {
    ScriptedVisitServices services;
    NPCAssetInfo visit(MakeNPC(NPCType::SELLER), false, false, services);
    // Building the visit already asked for an estimate; clearing leaves just the speech calls to
    // count.
    services.calls.clear();
    EXPECT_EQ(visit.NpcStartingSpeech(services), "Hello, Ada");
    EXPECT_EQ(visit.NpcStartingSpeech(services), "Hello, Ada");
    // The second reading came from the cache. After the reset one more call is made, which brings
    // the count to 2.
    EXPECT_EQ(services.calls.size(), 1u);
    visit.ResetNpcStartingSpeech();
    EXPECT_TRUE(visit.CachedNpcStartingSpeech().empty());
    EXPECT_EQ(visit.NpcStartingSpeech(services), "Hello, Ada");
    EXPECT_EQ(services.calls.size(), 2u);
}

TEST(NPCAssetInfoTest, SavedFieldsInDeclarationOrder) {
    using Names = std::vector<std::string>;
    // A nested record appears under a single name, so the character and its personal details are
    // listed separately below. Moving a field changes the order in the save and fails here.
    EXPECT_EQ(FieldNames(NPCAssetInfo()),
              (Names{"id", "npc", "npcStartingSpeech", "npcSkillList", "pcItemEstimatedPrice",
                     "pcItemFakeRecognized", "expertCalled", "itemExposedAsFake", "scaleX", "scaleY", "skinColor"}));
    EXPECT_EQ(FieldNames(NPC()), (Names{"generality", "type", "greed", "competence", "impatient", "collector",
                                        "item", "inventoryId", "estimatedPrice", "finalPrice", "encounterNPC",
                                        "spritePositions", "modelPositions"}));
    EXPECT_EQ(FieldNames(Generality()), (Names{"id", "name", "surname", "sex"}));
}
