#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/EmployeeType.h"
#include "data/EmployeeTypeMethods.h"
#include "data/EncounterNPC.h"
#include "data/NPCModel.h"
#include "data/NPCSpriteSlot.h"
#include "day/CustomerSprites.h"
#include "engine/Engine.h"

namespace korv::tools {
namespace {

namespace fs = std::filesystem;
using data::NPCModel;
using data::NPCSpriteSlot;

std::shared_ptr<const engine::AssetBundle> OpenPackaged(engine::Engine& engine, const char* bundle) {
    return engine::AssetBundle::Open(fs::path(KORV_PACKAGED_DIR) / "assetbundles" / "windows" / bundle,
                                     engine.Documents());
}

// The figure sheets' names: the part word of the slot, "_" and the model word; a woman's sheet
// starts "donna_"; the body is "body" or "donna_body" whatever the model.
constexpr std::array<const char*, 14> PART_WORDS = {
    "body",  "capelli", "cappello", "sopracciglia", "occhi",  "naso", "guance",
    "bocca", "collo",   "vestiti",  "braccia",      "scarpe", "mano", "orecchie"};
constexpr std::array<const char*, 7> MODEL_WORDS = {"neutro",   "impaziente", "professionale", "trasandato",
                                                    "prezioso", "ribelle",    "stravagante"};

// Which slot and model have a sheet (columns in model order), "n" where the naming makes a name
// but the model's excluded slots mean it is never drawn, so no sheet is needed.
constexpr std::array<const char*, 14> SHEETS = {
    "yyyyyyy",  // BODY: one sheet for every model
    "y.yyyyy",  // HAIR
    "...yyyy",  // HAT
    "y..yyyy",  // EYEBROWS
    "yyyyyyy",  // EYES
    "y..nyy.",  // NOSE
    "...yyyy",  // CHEEKS
    "y..yyyy",  // MOUTH
    "...yyyy",  // NECK
    "y.yyyyy",  // DRESS
    "...yyyy",  // ARMS
    "y.yyyyy",  // SHOES
    "..yyyyy",  // HANDS
    "y..yyyn",  // EARS
};

std::string SheetName(bool woman, std::size_t slot, std::size_t model) {
    std::string name = slot == 0 ? "body" : std::string(PART_WORDS[slot]) + "_" + MODEL_WORDS[model];
    return woman ? "donna_" + name : name;
}

// Every sheet a customer can be drawn from exists for both sexes, holds as many pictures as the
// composer draws positions from, and every picture has the one canvas the layers stack on.
TEST(PeopleBundlesTest, EveryFigureSheetTheNamingMakesIsThereOnOneCanvas) {
    engine::Engine engine;
    auto sheets = OpenPackaged(engine, "spritesheets");
    const engine::Vec2 canvas = sheets->FindSheet("body").at(0)->size;
    for (bool woman : {false, true})
        for (std::size_t slot = 0; slot < SHEETS.size(); ++slot)
            for (std::size_t model = 0; model < MODEL_WORDS.size(); ++model) {
                const std::string name = SheetName(woman, slot, model);
                const auto pictures = sheets->FindSheet(name);
                const int drawn = day::CustomerSprites::SheetLength(static_cast<NPCSpriteSlot>(slot),
                                                                    static_cast<NPCModel>(model));
                if (SHEETS[slot][model] != 'y') {
                    EXPECT_TRUE(pictures.empty()) << name;
                    continue;
                }
                EXPECT_EQ(static_cast<int>(pictures.size()), drawn) << name;
                for (const auto& picture : pictures) {
                    EXPECT_EQ(picture->size.x, canvas.x) << picture->name;
                    EXPECT_EQ(picture->size.y, canvas.y) << picture->name;
                }
            }
}

// A story character's picture replaces the body layer, so it has the figures' canvas too.
TEST(PeopleBundlesTest, EveryRecurrentCharacterHasItsFigure) {
    engine::Engine engine;
    const engine::Vec2 canvas = OpenPackaged(engine, "spritesheets")->FindSheet("body").at(0)->size;
    auto characters = OpenPackaged(engine, "recurrentcharacters");
    for (const auto& entry : data::EnumEntries<data::EncounterNPC>()) {
        if (entry.value == data::EncounterNPC::NONE)
            continue;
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
            ASSERT_TRUE(wide && narrow);
            const auto sheet = employees->FindSheet(wide->sheetName);
            ASSERT_EQ(sheet.size(), 2u) << wide->sheetName;
            const engine::Vec2 w = sheet.at(static_cast<std::size_t>(wide->pictureIndex))->size;
            const engine::Vec2 n = sheet.at(static_cast<std::size_t>(narrow->pictureIndex))->size;
            EXPECT_GT(w.x, w.y) << wide->sheetName;
            EXPECT_LT(n.x, n.y) << wide->sheetName;
        }
}

}  // namespace
}  // namespace korv::tools
