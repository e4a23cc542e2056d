/*
 * Checks the window, label and share texts that TextManager builds, using a small text table of
 * its own. The fixture sets up that table before a test body runs, and the static TextManager
 * calls then answer from it. The values are short markers, so an expected string shows which rows
 * were joined, in what order and with which separators. The tests also cover what depends on the
 * platform, on an amount of zero and on a kind of share that has no text.
 */
#include <gtest/gtest.h>

#include "data/Item.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "data/QualityMethods.h"
#include "text/LocalizationTestTables.h"
#include "text/TextManager.h"

using namespace korv;
using data::Platform;
using text::TextManager;

namespace {

// Braces mark placeholders that the calls under test fill in, and the square brackets around them
// are plain text that shows where one row's text begins and ends inside another.
constexpr const char* FIXTURE = R"csv(Key,Text
mainMenuTolmarAnnouncedSteam,steam
mainMenuTolmarAnnouncedAndroid,android
quitWindowDescription,quit?
quitWindowDescriptionCloudSave,cloud!
GPGMenuHelpDescription,sign in
GPGMenuHelpDescriptionIOSAddon,ios
GPGWindowLogin,login
GPGWindowLogout,logout
itemDetailsRarity,R:
itemDetailsConditions,C:
itemDetailsEstPrice,E:
itemDetailsPaid,P:
itemRarityCommon,common
itemRarityUncommon,uncommon
itemRarityRare,rare
itemRarityEpic,epic
itemRarityLegendary,legendary
itemRarityMythic,mythic
itemConditionGood,good
TutorialTipInventory,tip[{rarityList}]
scanItemExpertOpinionDescPrefix,pre[{item}]
scanItemExpertOpinionFailDesc,fail[{prefix}]
scanItemExpertOpinionDesc,desc[{prefix}|{isSure}|{price}|{oldEstimate}|{isFake}]
scanItemExpertOpinionIsSure1,sure
scanItemExpertOpinionIsSure2,maybe
scanItemExpertOpinionIsFake,fake
scanItemExpertOpinionIsNotFake,genuine
shareTextGame,play
shareTextItem,look
)csv";

class WindowTextsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object per test, so the table is set up again for each one.
    test::EnglishFixtureTexts texts_{FIXTURE};
};

}  // namespace

TEST_F(WindowTextsTest, PlatformDependentLabels) {
    struct Case {
        Platform platform;
        std::string announced;
        std::string quit;
        std::string gamesHelp;
    };
    // The two phone platforms add the cloud save sentence after a space, giving "quit? cloud!",
    // and IPhone alone adds the iOS sentence to the games help. "Pre-Order!" and "Wishlist now!"
    // have no row in the table above.
    const Case cases[] = {
        {Platform::Desktop, "steam", "quit?", "sign in"},
        {Platform::Android, "android", "quit? cloud!", "sign in"},
        {Platform::IPhone, "Pre-Order!", "quit? cloud!", "sign in ios"},
        {Platform::Other, "Wishlist now!", "quit?", "sign in"},
    };
    for (const auto& c : cases) {
        // Scoped to one pass of the loop, so one platform setting ends before the next begins.
        data::ScopedPlatform platform(c.platform);
        EXPECT_EQ(TextManager::MainMenuTolmarAnnounced(), c.announced)
            << data::PlatformProfile::Name(c.platform);
        EXPECT_EQ(TextManager::GetQuitGameDescription(), c.quit) << data::PlatformProfile::Name(c.platform);
        EXPECT_EQ(TextManager::GPGMenuHelpDescription(), c.gamesHelp)
            << data::PlatformProfile::Name(c.platform);
    }
    EXPECT_EQ(TextManager::GPGLogin(true), "logout");
    EXPECT_EQ(TextManager::GPGLogin(false), "login");
}

TEST_F(WindowTextsTest, ScannedItemDescriptionLeavesOutANilPrice) {
    data::Item item;
    item.SetDescription("an old lamp");
    item.SetFinalRarity(data::Rarity::RARE);
    item.SetQuality(data::Quality::GOOD);
    // The first letter of the description comes out as a capital. The rarity colour is spelled out
    // here, while the quality colour is looked up, so a new quality colour does not break this
    // test.
    const std::string lines =
        "An old lamp\n\nR: <color=#0000FF>rare</color>\nC: " +
        TextManager::ColoredText(data::QualityMethods::getColor(data::Quality::GOOD), "good") + "\nE: $ ???";
    EXPECT_EQ(TextManager::ScannedItemDescription(item, 0, 0), lines);
    EXPECT_EQ(TextManager::ScannedItemDescription(item, 0, 1500), lines + "\nP: $ 1,500");
}

TEST_F(WindowTextsTest, TutorialTips) {
    EXPECT_EQ(TextManager::TutorialTipText(data::TutorialTip::INFINITE_MODE), "ERROR");
    // One placeholder takes the six coloured rarities joined by " - ", and the full stop before
    // the closing bracket belongs to the list, not to the table row.
    EXPECT_EQ(
        TextManager::TutorialTipText(data::TutorialTip::INVENTORY),
        "tip[<color=#7F7F7F>common</color> - <color=#00DC00>uncommon</color> - <color=#0000FF>rare</color> - "
        "<color=#8600C9>epic</color> - <color=#FF8C00>legendary</color> - <color=#00DAFF>mythic</color>.]");
}

TEST_F(WindowTextsTest, ExpertOpinionFillsThePrefixFirst) {
    // The item name goes into the prefix row first, giving pre[Lamp], and that result then
    // replaces {prefix} in the outer row.
    EXPECT_EQ(TextManager::CallExpertFailWindowDescription("Lamp"), "fail[pre[Lamp]]");
    EXPECT_EQ(TextManager::CallExpertWindowDescription(2000, 0, true, "Lamp", false),
              "desc[pre[Lamp]|maybe|$ 2,000|$ ???|fake]");
    EXPECT_EQ(TextManager::CallExpertWindowDescription(2000, 1500, false, "Lamp", true),
              "desc[pre[Lamp]|sure|$ 2,000|$ 1,500|genuine]");
}

TEST_F(WindowTextsTest, OnlyTheGameAndItemsHaveAShareText) {
    EXPECT_EQ(TextManager::ShareText(data::ShareType::GAME, "https://example.org/store"),
              "play https://example.org/store");
    EXPECT_EQ(TextManager::ShareText(data::ShareType::ITEM, "unused"), "look");
    // The capture has to exist before the DEAL call, because that call is expected to log an error
    // as well as return an empty text.
    data::LogCapture log;
    EXPECT_EQ(TextManager::ShareText(data::ShareType::DEAL, "unused"), "");
    EXPECT_TRUE(log.Contains(data::LogLevel::Error, "ShareText - ShareType: DEAL"));
}
