/*
 * Clicks through character creation in a running game, from an empty form to the shop that opens
 * behind it, and checks the points, the refusals and the resulting character. The fixture walks
 * the scenes in order: the preliminary scene, the main menu, a new game, then the creation screen.
 * Its helpers step a few frames after an input, so that the texts and the game are read once the
 * input has been handled.
 */
#include "screens/shop/CharCustomizationCanvas.h"

#include <gtest/gtest.h>

#include "data/PCReputationMethods.h"
#include "day/DayCycleDriver.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "screens/menus/GenericWindow.h"
#include "text/WindowTexts.h"

namespace korv::screens::shop {
namespace {

using day::test::DayCycleDriver;

constexpr const char* WINDOW = "Canvas/Window/";

/// Character creation as the main menu's New game opens it, clicked through by object path.
class CreationTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.GetEngine().LoadScene("A0_PreliminaryScene");
        driver.StepUntil([this] { return driver.GetEngine().ActiveSceneName() == "AA_MainMenu"; },
                         "the main menu");
        // The new game is started before the creation screen loads, since that screen edits the
        // character of the current game.
        driver.Games().StartNewGame();
        driver.GetEngine().LoadScene("BA_CharacterCustomization");
        driver.Backend().Step(3);
    }

    void Click(const std::string& path) {
        ASSERT_TRUE(driver.Backend().Click(WINDOW + path)) << path;
        driver.Backend().Step();
    }
    void TypeNickname(const std::string& nickname) {
        Click("Nickname");
        driver.Backend().TypeText(nickname);
        driver.Backend().Step(2);
    }
    // Three and two make the five points available, within the limit of three for one skill.
    void SpendAllPoints() {
        for (const char* skill : {"Competence", "Competence", "Competence", "Luck", "Luck"})
            Click(std::string(skill) + "/PlusButton");
    }
    std::string PointsLeft() {
        return driver.GetEngine()
            .Scene()
            .Find(std::string(WINDOW) + "PointsLeft")
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    float SliderValue(const std::string& skill) {
        return driver.GetEngine()
            .Scene()
            .Find(WINDOW + skill + "/Slider")
            ->GetComponent<engine::Slider>()
            ->Value();
    }
    /// The description of the open window, closed with the back key; "" when none is open.
    std::string CloseWindow() {
        engine::GameObject* description =
            driver.GetEngine().Scene().Find(menus::GenericWindow::DESCRIPTION_PATH);
        // Having no window is a normal result here, so a test can use the empty string to assert
        // that nothing was refused.
        if (!description)
            return "";
        std::string text = description->GetComponent<engine::Text>()->GetText();
        driver.Backend().PressKey(engine::Key::Escape);
        driver.Backend().Step(3);
        return text;
    }
    void StepUntilMainGame() {
        driver.StepUntil([this] { return driver.GetEngine().ActiveSceneName() == "CB_MainGame"; },
                         "the main game");
    }

    DayCycleDriver driver;
};

// Five points less three presses leave 2, and the fourth press is ignored. Two for Charisma leave
// 0, so Insight gets nothing. Taking one from Competence gives 1 back, while Luck is already at 0
// and returns none.
TEST_F(CreationTest, ASkillStopsAtThreeAndThePointsLeftFollow) {
    EXPECT_EQ(PointsLeft(), "5 / 5");
    for (int press = 0; press < 4; ++press)
        Click("Competence/PlusButton");
    EXPECT_EQ(SliderValue("Competence"), 3);
    EXPECT_EQ(PointsLeft(), "2 / 5");
    EXPECT_EQ(driver.Game().Pc().Competence(), 3);
    Click("Charisma/PlusButton");
    Click("Charisma/PlusButton");
    Click("Insight/PlusButton");
    EXPECT_EQ(PointsLeft(), "0 / 5") << "a point beyond five is not given";
    Click("Competence/MinusButton");
    Click("Luck/MinusButton");
    EXPECT_EQ(PointsLeft(), "1 / 5");
    EXPECT_EQ(SliderValue("Luck"), 0);
    EXPECT_EQ(driver.Game().Pc().Competence(), 2);
}

TEST_F(CreationTest, AnEmptyNameIsRefusedFirstThenPointsLeftThenTheShopOpens) {
    // Blanks count as an empty name, because trimming leaves nothing of them.
    TypeNickname("   ");
    Click("StartButton");
    EXPECT_EQ(driver.GetEngine()
                  .Scene()
                  .Find(menus::GenericWindow::TITLE_PATH)
                  ->GetComponent<engine::Text>()
                  ->GetText(),
              text::WindowTexts::Warning());
    EXPECT_EQ(CloseWindow(), text::WindowTexts::PleaseFillInfo()) << "even with points left";

    TypeNickname("Ada");
    Click("StartButton");
    EXPECT_EQ(CloseWindow(), text::WindowTexts::StillPointsToAssign());

    SpendAllPoints();
    Click("StartButton");
    // A second click while the shop is on its way must not raise a window.
    Click("StartButton");
    EXPECT_EQ(CloseWindow(), "");
    StepUntilMainGame();
    EXPECT_EQ(driver.Game().Pc().Nickname(), "Ada");
    EXPECT_EQ(driver.Game().Shop().BaseShop()->Id(), rules::ShopManager::STARTING_SHOP_ID);
    EXPECT_FALSE(driver.Game().Shop().InventoryList().empty());
}

TEST_F(CreationTest, TheSecondTestNameStartsRichInShopSeven) {
    TypeNickname("wUpXl");
    SpendAllPoints();
    Click("StartButton");
    StepUntilMainGame();
    const auto shop7 = storage::DatabaseManager::Instance()->GetDataService().FindBaseShop(7);
    EXPECT_EQ(driver.Game().Shop().BaseShop()->Id(), 7);
    // The price of shop 7 is taken out of the starting cash, so the shop is bought rather than
    // given.
    EXPECT_EQ(driver.Game().Cash(), CharCustomizationCanvas::WUPXL_CASH - shop7->Price());
    EXPECT_EQ(driver.Game().Reputation(), data::PCReputationMethods::MAXIMUM_REPUTATION_POINTS);
    // This name sets each skill to 7, beyond the 3 that the buttons allow.
    for (int skill : {driver.Game().Pc().Competence(), driver.Game().Pc().Charisma(),
                      driver.Game().Pc().Insight(), driver.Game().Pc().Luck()})
        EXPECT_EQ(skill, 7);
}

TEST(CreationNicknameTest, ANameIsTrimmedAndCutToWhatTheScreensShow) {
    // The limit is 16 characters after trimming, counted as letters and not as bytes: "Bartholomew
    // Quin" is 11 + 1 + 4, and the kept Å name is 16 letters but 22 bytes in UTF-8. Tags are left
    // in the name as typed.
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"  Ada  ", "Ada"},
        {"\t \n", ""},
        {"Bartholomew Quince", "Bartholomew Quin"},
        {"ÅsaÅsaÅsaÅsaÅsaÅsa", "ÅsaÅsaÅsaÅsaÅsaÅ"},
        {"<b>Bold</b>", "<b>Bold</b>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharCustomizationCanvas::CleanNickname(c.typed), c.kept) << c.typed;
}

}  // namespace
}  // namespace korv::screens::shop
