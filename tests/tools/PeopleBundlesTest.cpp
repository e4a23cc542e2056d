/*
 * Checks the packaged pictures of people against the enums and path methods that the game code
 * uses to choose them. The tests walk the enum entries, get the sheet or sprite name for each
 * combination and look it up in the windows bundles. The first picture of the body sheet sets the
 * canvas size for customers and story characters alike. A new enum entry is therefore covered
 * without a change here, and fails until its art is packaged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/EmployeeType.h"
#include "data/EmployeeTypeMethods.h"
#include "data/EncounterNPC.h"
#include "data/NPCModel.h"
#include "data/NPCSpriteSlot.h"
#include "data/Sex.h"
#include "engine/Engine.h"
#include "screens/shop/NPCRenderer.h"

namespace korv::tools {
namespace {

namespace fs = std::filesystem;
using data::NPCModel;
using data::NPCSpriteSlot;

std::shared_ptr<const engine::AssetBundle> OpenPackaged(engine::Engine& engine, const char* bundle) {
    return engine::AssetBundle::Open(fs::path(KORV_PACKAGED_DIR) / "assetbundles" / "windows" / bundle,
                                     engine.Documents());
}

// The layers whose sheets are compared in length below, because one colour index picks a picture
// from each of them.
bool SharesColourIndex(NPCSpriteSlot slot) {
    return slot == NPCSpriteSlot::HAIR || slot == NPCSpriteSlot::EYEBROWS || slot == NPCSpriteSlot::CHEEKS ||
           slot == NPCSpriteSlot::MOUTH;
}

// Every sheet a customer can be drawn from exists for both sexes, with every picture on the one
// canvas the layers stack on. The hair-coloured layers' styled sheets, drawn before the neutral
// ones, share one length that no neutral sheet falls short of, so a customer's hair, brows,
// beard and moustache keep one colour.
TEST(PeopleBundlesTest, EveryFigureSheetACustomerCanShowIsThereOnOneCanvas) {
    using screens::shop::NPCRenderer;
    engine::Engine engine;
    auto sheets = OpenPackaged(engine, "spritesheets");
    // The size is copied out, so it does not depend on the sheet returned here. If the body sheet
    // is empty, at(0) throws and the test fails at once.
    const engine::Vec2 canvas = sheets->FindSheet("body").at(0)->size;
    // A styled length of 0 means that no styled sheet has been seen yet, and the first one found
    // sets it. The 99 is just a high start for the minimum.
    std::size_t styledLength = 0, shortestNeutral = 99;
    for (data::Sex sex : {data::Sex::M, data::Sex::F})
        for (const auto& slot : data::EnumEntries<NPCSpriteSlot>())
            for (const auto& model : data::EnumEntries<NPCModel>()) {
                const std::string name = NPCRenderer::GetResourcePath(sex, slot.value, model.value);
                // The slots that this model rules out. Such a slot needs no sheet, and neither
                // does a combination whose path is empty.
                const auto excluded = NPCRenderer::Anticontext(model.value);
                if (name.empty() || std::find(excluded.begin(), excluded.end(), slot.value) != excluded.end())
                    continue;
                const auto pictures = sheets->FindSheet(name);
                ASSERT_FALSE(pictures.empty()) << name;
                for (const auto& picture : pictures) {
                    EXPECT_EQ(picture->size.x, canvas.x) << picture->name;
                    EXPECT_EQ(picture->size.y, canvas.y) << picture->name;
                }
                if (!SharesColourIndex(slot.value))
                    continue;
                // Neutral sheets may differ in length, so just their minimum is kept, while styled
                // sheets must equal the first one seen.
                if (model.value == NPCModel::NEUTRALE)
                    shortestNeutral = std::min(shortestNeutral, pictures.size());
                else if (styledLength == 0)
                    styledLength = pictures.size();
                else
                    EXPECT_EQ(pictures.size(), styledLength) << name;
            }
    // An index that fits the styled sheets must fit the neutral ones too. With a styled length of
    // 6, neutral sheets of 6 and 8 pass, but one of 5 would leave index 5 without a picture.
    EXPECT_GE(shortestNeutral, styledLength);
}

// A story character's picture replaces the body layer, so it has the figures' canvas too.
TEST(PeopleBundlesTest, EveryRecurrentCharacterHasItsFigure) {
    engine::Engine engine;
    const engine::Vec2 canvas = OpenPackaged(engine, "spritesheets")->FindSheet("body").at(0)->size;
    auto characters = OpenPackaged(engine, "recurrentcharacters");
    for (const auto& entry : data::EnumEntries<data::EncounterNPC>()) {
        if (entry.value == data::EncounterNPC::NONE)
            continue;
        // The enum entry's name is the sprite name, so renaming an entry means renaming its
        // picture as well.
        const auto sprite = characters->FindSprite(entry.name);
        ASSERT_NE(sprite, nullptr) << entry.name;
        EXPECT_EQ(sprite->size.x, canvas.x) << entry.name;
        EXPECT_EQ(sprite->size.y, canvas.y) << entry.name;
    }
}

TEST(PeopleBundlesTest, EveryEmployeeTypeAndLevelHasAWideAndANarrowPortrait) {
    engine::Engine engine;
    auto employees = OpenPackaged(engine, "employees");
    for (const auto& entry : data::EnumEntries<data::EmployeeType>())
        for (int level = 1; level <= 3; ++level) {
            const auto wide = data::EmployeeTypeMethods::GetEmployeePortrait(entry.value, level, true);
            const auto narrow = data::EmployeeTypeMethods::GetEmployeePortrait(entry.value, level, false);
            // Both results are dereferenced below, so an employee type or level without a portrait
            // has to stop the test here.
            ASSERT_TRUE(wide && narrow);
            // Both portraits are looked up in the sheet that the wide one names, and their picture
            // indices choose between its two pictures.
            const auto sheet = employees->FindSheet(wide->sheetName);
            ASSERT_EQ(sheet.size(), 2u) << wide->sheetName;
            const engine::Vec2 w = sheet.at(static_cast<std::size_t>(wide->pictureIndex))->size;
            const engine::Vec2 n = sheet.at(static_cast<std::size_t>(narrow->pictureIndex))->size;
            // Wide means broader than high and narrow means higher than broad, so a square picture
            // fails either check, and so do two pictures in swapped order.
            EXPECT_GT(w.x, w.y) << wide->sheetName;
            EXPECT_LT(n.x, n.y) << wide->sheetName;
        }
}

}  // namespace
}  // namespace korv::tools
