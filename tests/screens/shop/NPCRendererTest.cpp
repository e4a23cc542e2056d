/*
 * Checks how a renderer picks, names and loads the pictures that make up a customer. The fixture
 * replaces the sheet source with one that makes up sheets of a chosen length and counts the loads,
 * so no image files are involved. Tests build a customer from traits, let the renderer write a
 * style and an index into each slot, then read both back. Random draws come from a seeded or
 * scripted stream that has to be in scope before the sprites are chosen.
 */
#include "screens/shop/NPCRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "data/Log.h"
#include "data/RandomStream.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace korv::screens::shop {
namespace {

using data::NPCModel;
using data::NPCSpriteSlot;

/// A renderer whose sheets are made up: four pictures each unless a test says otherwise.
struct RendererFixture : ::testing::Test {
    engine::Engine engine;
    NPCRenderer* renderer = nullptr;
    // Sheet lengths by name; a name not listed gets four pictures. A test must set a length before
    // the sheet is first requested, because a loaded sheet is kept.
    std::map<std::string, int> lengths;
    std::map<std::string, int> loads;

    void SetUp() override {
        // The scene's object holds the component; the fixture only borrows a pointer to it, valid
        // while the engine member lives.
        renderer = &engine.Scene().CreateObject("NPCRenderer").AddComponent<NPCRenderer>();
        // Pictures are named after their sheet and index, such as "occhi_neutro_1", so a test can
        // tell exactly which one it was given. Each call adds to loads, which is how caching
        // becomes visible.
        renderer->SetSheetSource([this](std::string_view name) {
            ++loads[std::string(name)];
            auto found = lengths.find(std::string(name));
            const int length = found == lengths.end() ? 4 : found->second;
            std::vector<engine::SpritePtr> sheet;
            for (int i = 0; i < length; ++i)
                sheet.push_back(std::make_shared<engine::Sprite>(
                    engine::Sprite{std::string(name) + "_" + std::to_string(i), {}, {10, 10}}));
            return sheet;
        });
    }

    static data::NPC Customer(int competence, int greed, bool impatient, bool collector,
                              data::Sex sex = data::Sex::M) {
        data::NPC npc;
        npc.SetCompetence(competence);
        npc.SetGreed(greed);
        npc.SetImpatient(impatient);
        npc.SetCollector(collector);
        npc.Generality().SetSex(sex);
        return npc;
    }
    // The slot's enum value is the index into the customer's array, so the enumerators and the
    // array order have to stay in step.
    static NPCModel ModelOf(const data::NPC& npc, NPCSpriteSlot slot) {
        return npc.ModelPositions()[static_cast<std::size_t>(slot)];
    }
    static int SpriteOf(const data::NPC& npc, NPCSpriteSlot slot) {
        return npc.SpritePositions()[static_cast<std::size_t>(slot)];
    }
};

TEST_F(RendererFixture, SheetNamesFollowSexSlotAndStyle) {
    struct Case {
        data::Sex sex;
        NPCSpriteSlot slot;
        NPCModel model;
        const char* name;
    } cases[] = {
        {data::Sex::M, NPCSpriteSlot::EYES, NPCModel::IMPAZIENTE, "occhi_impaziente"},
        {data::Sex::F, NPCSpriteSlot::HAIR, NPCModel::PREZIOSO, "donna_capelli_prezioso"},
        {data::Sex::M, NPCSpriteSlot::BODY, NPCModel::STRAVAGANTE, "body"},
        {data::Sex::F, NPCSpriteSlot::BODY, NPCModel::NEUTRALE, "donna_body"},
        {data::Sex::M, NPCSpriteSlot::HANDS, NPCModel::PROFESSIONALE, "mano_professionale"},
        {data::Sex::M, NPCSpriteSlot::HANDS, NPCModel::NEUTRALE, ""},
        {data::Sex::M, NPCSpriteSlot::NOSE, NPCModel::STRAVAGANTE, ""},
        {data::Sex::F, NPCSpriteSlot::HAT, NPCModel::PROFESSIONALE, ""},
        {data::Sex::M, NPCSpriteSlot::CHEEKS, NPCModel::RIBELLE, "guance_ribelle"},
        {data::Sex::M, NPCSpriteSlot::EARS, NPCModel::IMPAZIENTE, ""},
    };
    // An empty name is the expected answer for a pair that has no sheet, such as neutral hands.
    // The body rows show that its style plays no part in the name: an extravagant man still gets
    // "body".
    for (const Case& c : cases)
        EXPECT_EQ(NPCRenderer::GetResourcePath(c.sex, c.slot, c.model), c.name) << c.name;
}

TEST_F(RendererFixture, ANeutralCustomerFillsOnlyTheNeutralSheets) {
    // A fixed seed makes the draws the same on each run, so a failure can be repeated.
    data::SeededRandom seeded(7);
    data::ScopedRandomStream scope(seeded);
    data::NPC npc = Customer(0, 0, false, false);
    renderer->setSpritePositions(npc);
    EXPECT_EQ(SpriteOf(npc, NPCSpriteSlot::BODY), 0);
    for (NPCSpriteSlot empty : {NPCSpriteSlot::HAT, NPCSpriteSlot::CHEEKS, NPCSpriteSlot::NECK,
                                NPCSpriteSlot::ARMS, NPCSpriteSlot::HANDS})
        EXPECT_EQ(SpriteOf(npc, empty), data::NPC::EMPTY_SPRITE) << data::EnumName(empty);
    for (NPCSpriteSlot drawn :
         {NPCSpriteSlot::HAIR, NPCSpriteSlot::EYEBROWS, NPCSpriteSlot::EYES, NPCSpriteSlot::NOSE,
          NPCSpriteSlot::MOUTH, NPCSpriteSlot::DRESS, NPCSpriteSlot::SHOES, NPCSpriteSlot::EARS}) {
        EXPECT_EQ(ModelOf(npc, drawn), NPCModel::NEUTRALE);
        EXPECT_GE(SpriteOf(npc, drawn), 0) << data::EnumName(drawn);
    }
}

// Many customers of every trait mix: the styles keep off their excluded slots, hair and hat
// never come together, an impatient one always has restless eyes, and the four hair-coloured
// slots share one index.
TEST_F(RendererFixture, TraitsPlaceTheirStylesByTheCompositionRules) {
    data::SeededRandom seeded(20241);
    data::ScopedRandomStream scope(seeded);
    // Opened before the sweep so that the error count at the end covers all the customers in it.
    data::LogCapture log;
    for (int competence = -3; competence <= 3; ++competence)
        for (int greed = -3; greed <= 3; ++greed)
            for (int flags = 0; flags < 4; ++flags)
                for (int repeat = 0; repeat < 6; ++repeat) {
                    // The two low bits of flags switch the traits: 0 is neither, 1 impatient, 2
                    // collector, 3 both. With 49 pairs of competence and greed and six repeats,
                    // that makes 1176 customers.
                    data::NPC npc = Customer(competence, greed, flags & 1, flags & 2);
                    renderer->setSpritePositions(npc);
                    for (const auto& entry : data::EnumEntries<NPCSpriteSlot>()) {
                        const auto excluded = NPCRenderer::Anticontext(ModelOf(npc, entry.value));
                        EXPECT_EQ(std::count(excluded.begin(), excluded.end(), entry.value), 0)
                            << data::EnumName(ModelOf(npc, entry.value)) << " on " << entry.name;
                    }
                    // A negative index means an empty slot, so hair alone, a hat alone or neither
                    // all pass.
                    EXPECT_FALSE(SpriteOf(npc, NPCSpriteSlot::HAIR) >= 0 &&
                                 SpriteOf(npc, NPCSpriteSlot::HAT) >= 0);
                    if (npc.Impatient()) {
                        EXPECT_EQ(ModelOf(npc, NPCSpriteSlot::EYES), NPCModel::IMPAZIENTE);
                    }
                    // The first filled slot sets the shared index and the later ones must match
                    // it. With a hat and no hair, eyebrows at 2 oblige cheeks and mouth to be 2 or
                    // empty. This holds without exception only because all sheets here have four
                    // pictures; a shorter one could fall back to 0.
                    int shared = -1;
                    for (NPCSpriteSlot slot : {NPCSpriteSlot::HAIR, NPCSpriteSlot::EYEBROWS,
                                               NPCSpriteSlot::CHEEKS, NPCSpriteSlot::MOUTH}) {
                        const int index = SpriteOf(npc, slot);
                        if (index < 0)
                            continue;
                        if (shared < 0)
                            shared = index;
                        EXPECT_EQ(index, shared) << data::EnumName(slot);
                    }
                }
    EXPECT_EQ(log.Count(data::LogLevel::Error), 0);
}

TEST_F(RendererFixture, AColourIndexPastAShorterSheetFallsBackToTheFirstPicture) {
    lengths["capelli_neutro"] = 6;
    lengths["sopracciglia_neutro"] = 2;
    lengths["bocca_neutro"] = 6;
    // Each free slot takes one scripted value. Hair draws 5, eyebrows 1 and mouth 3, but hair's 5
    // then replaces the other two. The mouth's six pictures include index 5; the eyebrows' two do
    // not, so they end at 0 rather than at their own 1.
    data::ScriptedRandom script;
    // The free slots in slot order: hair, eyebrows, eyes, nose, mouth, dress, shoes, ears.
    script.PushRange(5)
        .PushRange(1)
        .PushRange(0)
        .PushRange(0)
        .PushRange(3)
        .PushRange(0)
        .PushRange(0)
        .PushRange(0);
    data::ScopedRandomStream scope(script);
    data::NPC npc = Customer(0, 0, false, false);
    renderer->setSpritePositions(npc);
    EXPECT_EQ(SpriteOf(npc, NPCSpriteSlot::HAIR), 5);
    EXPECT_EQ(SpriteOf(npc, NPCSpriteSlot::EYEBROWS), 0) << "the sheet of two has no index 5";
    EXPECT_EQ(SpriteOf(npc, NPCSpriteSlot::MOUTH), 5) << "the mouth takes the hair's index, not its own draw";
    // Nothing left over shows that eyebrows and mouth still use up a draw although its value is
    // discarded. Skipping those draws would shift the values of the slots after them.
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(RendererFixture, SheetsAreLoadedOncePerDayAndAnIndexPastTheEndShowsNothing) {
    // With two pictures, index 1 is the last valid one and 3 is past the end.
    lengths["occhi_neutro"] = 2;
    EXPECT_EQ(renderer->GetSprite(data::Sex::M, NPCSpriteSlot::EYES, NPCModel::NEUTRALE, 1)->name,
              "occhi_neutro_1");
    EXPECT_EQ(renderer->GetSprite(data::Sex::M, NPCSpriteSlot::EYES, NPCModel::NEUTRALE, -1), nullptr);
    EXPECT_EQ(renderer->GetSprite(data::Sex::M, NPCSpriteSlot::HANDS, NPCModel::NEUTRALE, 0), nullptr);
    {
        // Capture starts only here, so the logged error can come from nothing but the request for
        // index 3.
        data::LogCapture log;
        EXPECT_EQ(renderer->GetSprite(data::Sex::M, NPCSpriteSlot::EYES, NPCModel::NEUTRALE, 3), nullptr);
        EXPECT_TRUE(log.Contains(data::LogLevel::Error, "occhi_neutro"));
    }
    // Several requests have named this sheet by now, yet the source was asked for it once.
    EXPECT_EQ(loads["occhi_neutro"], 1);
    EXPECT_EQ(renderer->CachedSheetCount(), 1) << "a slot without a sheet is not cached";
    renderer->ClearSsList();
    EXPECT_EQ(renderer->CachedSheetCount(), 0);
    // Once the cache is cleared, the next request has to go back to the source, which brings the
    // count to two.
    renderer->GetSpriteArray(data::Sex::M, NPCSpriteSlot::EYES, NPCModel::NEUTRALE);
    EXPECT_EQ(loads["occhi_neutro"], 2);
}

TEST_F(RendererFixture, ASecondRendererRemovesItself) {
    // SetUp has already made the first renderer, and that one must remain the current instance,
    // both under its own type and as the day code's source of customer sprites.
    auto& second = engine.Scene().CreateObject("Another");
    second.AddComponent<NPCRenderer>();
    EXPECT_EQ(NPCRenderer::Instance(), renderer);
    EXPECT_EQ(day::CustomerSprites::Current(), renderer);
}

}  // namespace
}  // namespace korv::screens::shop
