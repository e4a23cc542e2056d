/*
 * Drives a new game frame by frame and checks what the shop screen displays: cash and counters,
 * the change pop-up, the notebook button, the shelves, the item on the counter and the fit of
 * texts in their rectangles. The fixture starts a game for each of its tests and finds objects by
 * path. A test changes the game through the driver or the rules managers, steps the backend so
 * that the screen can follow, then reads texts, sprites, colours and animator states. The fit
 * tests switch the language, measure labels with Overflow and set English again at the end.
 */
#include <gtest/gtest.h>

#include "data/Utils.h"
#include "day/DayCycleDriver.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "engine/sdl/SdlBackend.h"
#include "screens/shop/ItemAsset.h"
#include "screens/shop/ShopAsset.h"
#include "screens/shop/TableGameInfo.h"
#include "storage/DatabaseManager.h"
#include "text/LocalizationService.h"
#include "text/TextManager.h"
#include "text/UILocalization.h"

namespace korv::screens::shop {
namespace {

using day::test::DayCycleDriver;

// Copies the four channels across, so that a colour constant of the data layer can be compared
// with an engine colour in one EXPECT_EQ.
engine::Color Colour(const data::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

/// The main game's table as a new game opens it.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.StartNewGame();
        // The widgets get half a second of frames before the test body, so the first values are
        // already on screen when a test makes its own change.
        driver.Backend().StepFor(0.5);
    }

    /// Inactive objects too: the first part of the path is an active root.
    engine::GameObject* Find(const std::string& path) {
        // "Canvas/TableGameInfo/InventoryCash/Text" splits into the root "Canvas" and the rest,
        // which is looked up from that root. Without a slash the whole string is the root's name
        // and the root itself is returned. With a slash the root must exist, because the second
        // lookup goes through it.
        const auto slash = path.find('/');
        engine::GameObject* root = driver.GetEngine().Scene().Find(path.substr(0, slash));
        return slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
    }
    // The path must name an existing object, since the result of Find is used at once.
    engine::Text* TextAt(const std::string& path) { return Find(path)->GetComponent<engine::Text>(); }
    std::string Shown(const std::string& path) { return TextAt(path)->GetText(); }
    /// What the change pop-up said, once it has shown and gone.
    struct PopUp {
        std::string text;
        engine::Color outline;
        std::string icon;
    };
    // Steps at 60 frames a second and looks at the animator's "Showing" flag after each frame. A
    // pop-up is recorded on the frame where the flag turns from false to true, so one that stays
    // up for many frames counts once. The flag has to drop between two pop-ups for the second to
    // be counted. One that is already up when the call starts is recorded on the first frame.
    std::vector<PopUp> PopUps(double seconds) {
        std::vector<PopUp> seen;
        auto* animator = Find("Canvas/TableGameInfo/InventoryChange")->GetComponent<engine::Animator>();
        bool showing = false;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            driver.Backend().Step();
            if (animator->GetBool("Showing") && !showing) {
                auto* label = TextAt("Canvas/TableGameInfo/InventoryChange/InventoryChangeText");
                auto* icon = Find("Canvas/TableGameInfo/InventoryChange/InventoryChangeIcon")
                                 ->GetComponent<engine::Image>();
                // Text, outline and icon are read in the same frame, before a later change can
                // overwrite them. An image without a sprite is recorded as an empty name.
                seen.push_back({label->GetText(), label->OutlineColor(),
                                icon->GetSprite() ? icon->GetSprite()->name : ""});
            }
            showing = animator->GetBool("Showing");
        }
        return seen;
    }

    DayCycleDriver driver;
};

TEST_F(TableTest, TheCashShowsItsChangesAfterTheFirstValueAndNotWhenUnchanged) {
    const std::string cash = "Canvas/TableGameInfo/InventoryCash/";
    EXPECT_EQ(Shown(cash + "Text"), data::Utils::GetLocalizedStringForNumber(driver.Game().Cash()));
    EXPECT_EQ(Shown(cash + "DifferenceText"), "") << "the first value comes without a difference";
    // A round starting sum makes the later figures easy to follow: 1000 - 250 = 750, then 750 +
    // 1250 = 2000.
    driver.Game().InitializeCash(1000);
    // Gives any difference caused by the jump to 1000 time to finish; otherwise the -250 would
    // have to wait behind it and the check a tenth of a second later would come too early.
    driver.Backend().StepFor(2.0);
    driver.Game().Pay(250);
    driver.Backend().StepFor(0.1);
    EXPECT_EQ(Shown(cash + "DifferenceText"), "-250");
    EXPECT_EQ(TextAt(cash + "DifferenceText")->OutlineColor(), Colour(text::TextManager::RED_TEXT_COLOR));
    EXPECT_EQ(Shown(cash + "Text"), "750");
    driver.Game().Earn(1250);
    driver.Backend().StepFor(0.1);
    EXPECT_EQ(Shown(cash + "Text"), "750") << "the next difference waits for the one showing";
    // After two more seconds the -250 has made way, and the sum and its difference move on
    // together: the total stays at 750 until "+1,250" appears.
    driver.Backend().StepFor(2.0);
    EXPECT_EQ(Shown(cash + "DifferenceText"), "+1,250");
    EXPECT_EQ(TextAt(cash + "DifferenceText")->OutlineColor(), Colour(text::TextManager::GREEN_TEXT_COLOR));
    EXPECT_EQ(Shown(cash + "Text"), "2,000");
    driver.Backend().StepFor(2.0);
    driver.Game().Pay(0);
    // Clears what the last change may have left in the label, so that any text found afterwards
    // must have been written because of the payment of zero.
    TextAt(cash + "DifferenceText")->SetText("");
    driver.Backend().StepFor(2.0);
    EXPECT_EQ(Shown(cash + "DifferenceText"), "") << "an unchanged cash shows nothing";
}

TEST_F(TableTest, CountersShowItemsAndStaffAgainstTheirLimits) {
    const auto& shop = *driver.Game().Shop().BaseShop();
    // Taken before the removal below, so that the second check can expect exactly one item fewer
    // against the same limit.
    const int items = static_cast<int>(driver.Game().Shop().InventoryList().size());
    EXPECT_EQ(Shown("Canvas/TableGameInfo/InventorySize/Text"),
              std::to_string(items) + "/" + std::to_string(shop.InventorySize()));
    EXPECT_EQ(Shown("Canvas/TableGameInfo/InventoryEmployees/Text"),
              "0/" + std::to_string(shop.WorkingLocations()));
    // The removal goes through the manager, and the counter is given two frames to pick it up.
    rules::ShopManager::Instance()->RemoveItem(driver.Game().Shop().InventoryList().front().Id());
    driver.Backend().Step(2);
    EXPECT_EQ(Shown("Canvas/TableGameInfo/InventorySize/Text"),
              std::to_string(items - 1) + "/" + std::to_string(shop.InventorySize()));
}

TEST_F(TableTest, ThePopUpReportsEachChangeInTurnAndTheFirstValuesSilently) {
    EXPECT_TRUE(PopUps(0.5).empty()) << "the starting values are taken silently";
    // Both changes are made with no frame between them, so the pop-up receives them together and
    // has to queue one. The item was removed first and is reported first.
    rules::ShopManager::Instance()->RemoveItem(driver.Game().Shop().InventoryList().front().Id());
    rules::GameManager::Instance()->ChangeReputation(-5);
    // Long enough for two pop-ups in a row; the single one further down gets three seconds.
    const auto seen = PopUps(6.0);
    ASSERT_EQ(seen.size(), 2u) << "changes that come together are shown one after the other";
    EXPECT_EQ(seen[0].text, "-1");
    EXPECT_EQ(seen[0].outline, Colour(text::TextManager::RED_TEXT_COLOR));
    EXPECT_EQ(seen[0].icon, "IconItem");
    // A change of reputation is told by its icon alone: the text stays empty whether the value
    // falls or rises, and no amount is given.
    EXPECT_EQ(seen[1].text, "");
    EXPECT_EQ(seen[1].icon, "IconBadGuy");
    // A change by zero goes through the same call but must not raise the pop-up.
    rules::GameManager::Instance()->ChangeReputation(0);
    EXPECT_TRUE(PopUps(1.0).empty());
    rules::GameManager::Instance()->ChangeReputation(3);
    const auto rise = PopUps(3.0);
    ASSERT_EQ(rise.size(), 1u);
    EXPECT_EQ(rise[0].icon, "IconGoodGuy");
    EXPECT_EQ(rise[0].outline, Colour(text::TextManager::BLACK_TEXT_COLOR));
}

/// The notebook as the table's button sees it: it counts how often it is opened.
struct StandInNotebook : engine::Component {
    static constexpr std::string_view TYPE_NAME = "StandInNotebook";
    static void Describe(engine::TypeBuilder& type) {
        // The table is handed only a GameObject and cannot know this type, so it reaches the two
        // methods by the names registered here. Renaming a handler would leave the button with
        // nothing to call.
        type.Handler("Initialize", &StandInNotebook::Initialize)
            .Handler("TaccuinoGo", &StandInNotebook::TaccuinoGo);
    }
    void Initialize(int tab) { tabs.push_back(tab); }
    void TaccuinoGo() { ++slides; }
    // Keeps every argument instead of the last one, so a single comparison checks both the number
    // of calls and the tab asked for.
    std::vector<int> tabs;
    int slides = 0;
};

TEST_F(TableTest, TheNotebookButtonOpensTheInventoryTabOnce) {
    auto& object = driver.GetEngine().Scene().CreateObject("Taccuino");
    auto& notebook = object.AddComponent<StandInNotebook>();
    // The window starts hidden, so finding it active at the end shows that the button opened it.
    object.SetActive(false);
    auto* table = Find("Canvas/TableGameInfo")->GetComponent<TableGameInfo>();
    table->SetTaccuinoWindow(&object);
    ASSERT_TRUE(driver.Backend().Click("Canvas/TableGameInfo/InventoryButton"));
    // The second click follows before the opening has had its second to run. Its result is
    // ignored, since what matters is that the notebook still counts one Initialize and one slide
    // and that the button ends up disabled.
    driver.Backend().Click("Canvas/TableGameInfo/InventoryButton");
    driver.Backend().StepFor(1.0);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(notebook.tabs, std::vector<int>{TableGameInfo::NOTEBOOK_INVENTORY_TAB});
    EXPECT_EQ(notebook.slides, 1);
    EXPECT_FALSE(
        Find("Canvas/TableGameInfo/InventoryButton")->GetComponent<engine::Button>()->Interactable());
}

TEST_F(TableTest, ShelvesTakeNewItemsInTheirFirstFreePlaceAndGiveThemBack) {
    // A reference to the manager's own list of sprite names, one per place, with an empty string
    // for a free place. It is not a copy, so the counts below see each AddItem and RemoveItem.
    auto& shown = rules::ShopManager::Instance()->ItemsInShop();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(rules::ShopManager::ITEMS_SHOWN_IN_SUBURB_SHOP));
    const std::size_t full = static_cast<std::size_t>(
        std::count_if(shown.begin(), shown.end(), [](auto& s) { return !s.empty(); }));
    EXPECT_EQ(full, driver.Game().Shop().InventoryList().size()) << "a small inventory is all on display";
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // Child k of the shelf belongs to entry k of the list. A free place must have no sprite
        // and be inactive; a taken one must be active and show the named picture.
        auto* place = Find("Canvas/ShopAsset/ShowedItems/Suburb")->Child(static_cast<int>(k));
        auto* picture = place->GetComponent<engine::Image>()->GetSprite().get();
        EXPECT_EQ(picture ? picture->name : "", shown[k]) << "place " << k;
        EXPECT_EQ(place->ActiveSelf(), !shown[k].empty());
    }
    // A copy, so it stays usable while the inventory it came from grows and shrinks.
    const data::Item item = driver.Game().Shop().InventoryList().front().Item();
    auto& added = rules::ShopManager::Instance()->AddItem(item, 0, 0, false);
    // The new item shares its picture with the first one in the inventory, so the name now stands
    // in two places.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), item.BaseItem()->SpriteName()), 2);
    rules::ShopManager::Instance()->RemoveItem(added.Id());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), item.BaseItem()->SpriteName()), 1)
        << "two items of one picture: the first place showing it is emptied";
    auto* places = Find("Canvas/ShopAsset/ShowedItems/Suburb");
    EXPECT_TRUE(places->ActiveSelf());
    EXPECT_FALSE(Find("Canvas/ShopAsset/ShowedItems/Downtown")->ActiveSelf());
    EXPECT_EQ(places->ChildCount(), rules::ShopManager::ITEMS_SHOWN_IN_SUBURB_SHOP);
    // Twenty additions are more than the free places can take; the extra ones must neither
    // lengthen the list nor leave a gap in it.
    for (int i = 0; i < 20; ++i)
        rules::ShopManager::Instance()->AddItem(item, 0, 0, false);
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(rules::ShopManager::ITEMS_SHOWN_IN_SUBURB_SHOP))
        << "full shelves change nothing";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string()), 0);
}

// A limit belongs to the lower tier: 500 is still MoneyTier1 and 501 starts MoneyTier2, just as
// 1,000,000 is MoneyTier9 and 1,000,001 is MoneyTier10. The lookup is static, so no game has to be
// started.
TEST(ItemAssetTest, MoneyComesInTiersUpToEachLimit) {
    struct Case {
        int price;
        const char* picture;
    } cases[] = {{1, "MoneyTier1"},         {500, "MoneyTier1"},     {501, "MoneyTier2"},
                 {15'000, "MoneyTier5"},    {300'001, "MoneyTier9"}, {1'000'000, "MoneyTier9"},
                 {1'000'001, "MoneyTier10"}};
    for (const Case& c : cases)
        EXPECT_EQ(ItemAsset::GetMoneySpriteName(c.price), c.picture) << c.price;
}

TEST_F(TableTest, TheCounterShowsASellersItemWithItsWearAndABuyersMoneyWithout) {
    auto* asset = Find("Canvas/ItemAsset")->GetComponent<ItemAsset>();
    auto* overlay = Find("Canvas/ItemAsset/Body/ConditionsLayer")->GetComponent<engine::Image>();
    data::NPC seller;
    seller.SetType(data::NPCType::SELLER);
    seller.SetItem(driver.Game().Shop().InventoryList().front().Item());
    seller.Item().SetQuality(data::Quality::TERRIBLE);
    // The seller comes first on purpose: it leaves the "terrible" picture in the overlay, and the
    // buyer's part then shows that the overlay is hidden by its colour while the sprite stays.
    asset->Initialize(seller);
    ASSERT_NE(overlay->GetSprite(), nullptr);
    EXPECT_EQ(overlay->GetSprite()->name, "terrible");
    EXPECT_EQ(overlay->GetColor(), ItemAsset::DEFAULT_CONDITION_COLOR);

    data::NPC buyer;
    buyer.SetType(data::NPCType::BUYER);
    // The lowest price of the top tier, one above the limit of MoneyTier9.
    buyer.SetFinalPrice(1'000'001);
    asset->Initialize(buyer);
    EXPECT_EQ(Find("Canvas/ItemAsset/Body")->GetComponent<engine::Image>()->GetSprite()->name, "MoneyTier10");
    EXPECT_EQ(overlay->GetColor(), ItemAsset::DEFAULT_CONDITION_INVISIBLE) << "money never shows wear";
    EXPECT_EQ(overlay->GetSprite()->name, "terrible") << "a hidden overlay keeps its old picture";
    // The animator needs frames to move between its states, so time passes before each state is
    // checked.
    driver.Backend().StepFor(0.5);
    EXPECT_TRUE(Find("Canvas/ItemAsset")->GetComponent<engine::Animator>()->IsInState("Shown"));
    asset->Reset();
    driver.Backend().StepFor(0.5);
    EXPECT_TRUE(Find("Canvas/ItemAsset")->GetComponent<engine::Animator>()->IsInState("Hidden"));
}

/// Why a text does not fit its label's rectangle with the game's font, or empty when it fits.
std::string Overflow(engine::Text& label, const engine::FontMetrics& metrics) {
    const engine::Transform& t = label.Owner().GetTransform();
    // The screen rectangle includes the canvas scale, while the font size does not. Dividing
    // brings both into the label's own units: 300 pixels at a scale of 1.5 are 200 units.
    const float width = t.screenRect.width / t.screenScale.x, height = t.screenRect.height / t.screenScale.y;
    // An empty run that carries the label's weight, colour and size as the starting style for
    // parsing its rich text.
    engine::TextRun base{"", label.Bold(), label.GetColor(), label.FontSize()};
    float total = 0, widest = 0;
    // A wrapping label is laid out within its width, so it can overflow by growing too tall.
    // Otherwise 0 is passed in place of a width and the line can show itself to be too wide.
    for (const auto& line : engine::RichText::Layout(engine::RichText::Parse(label.GetText(), base, true),
                                                     label.Wrap() ? width : 0, metrics)) {
        total += line.height;
        widest = std::max(widest, line.width);
    }
    // Half a unit is allowed for rounding: in a width of 200, a line of 200.4 fits and one of
    // 200.6 does not. The empty result lets callers compare with "" and get the measurements
    // printed on failure.
    if (total <= height + 0.5f && widest <= width + 0.5f)
        return "";
    return label.Owner().Path() + ": \"" + label.GetText() + "\" needs " + std::to_string(widest) + "x" +
           std::to_string(total) + " in " + std::to_string(width) + "x" + std::to_string(height);
}

TEST_F(TableTest, TheSignNamesEveryRentedShopWithinItsPlateInEveryLanguage) {
    // Nothing names this object again: it is built on the driver's engine and stays alive while
    // labels are measured with that engine's metrics.
    engine::sdl::SdlBackend fonts(driver.GetEngine(), {.width = 1920, .height = 1080});
    auto* asset = Find("Canvas/ShopAsset")->GetComponent<ShopAsset>();
    engine::Text* name = TextAt(std::string("Canvas/ShopAsset/") + ShopAsset::SHOP_NAME_PATH);
    auto& localization = *text::LocalizationService::Instance();
    const auto shops = storage::DatabaseManager::Instance()->GetDataService().GetAllBaseShop();
    // With no shops the loops would check nothing and the test would pass.
    ASSERT_FALSE(shops.empty());
    for (std::string_view language : text::LocalizationService::availableLocalizations) {
        localization.SetLocalization(std::string(language));
        for (const auto& shop : shops) {
            driver.Game().Shop().SetBaseShop(*shop);
            asset->SetSprite();
            driver.Backend().Step();
            // Confirms that the sign has taken the new name before it is measured; otherwise the
            // fit of the previous shop's name would be tested. The key is built from the id, so
            // shop 3 uses "shopName3".
            ASSERT_EQ(name->GetText(), localization.GetTextByKey("shopName" + std::to_string(shop->Id())))
                << language << ", shop " << shop->Id();
            EXPECT_EQ(Overflow(*name, driver.GetEngine().Metrics()), "") << language;
        }
    }
    // The service is reached through a shared instance, so the last language tried must not stay
    // in force.
    localization.SetLocalization("English");
}

TEST_F(TableTest, TheCalendarsAndTheDaysFiguresFixedLabelsFitInEveryLanguage) {
    engine::sdl::SdlBackend fonts(driver.GetEngine(), {.width = 1920, .height = 1080});
    auto& localization = *text::LocalizationService::Instance();
    // Opened by hand so that the panel and its weekly part are laid out without playing up to the
    // end of a week. The frame that follows gives them their screen rectangles.
    Find("Canvas/EndDayCanvas")->SetActive(true);
    Find("Canvas/EndDayCanvas/WeeklyStats")->SetActive(true);
    driver.Backend().Step();
    for (std::string_view language : text::LocalizationService::availableLocalizations) {
        localization.SetLocalization(std::string(language));
        for (const char* part : {"Canvas/Calendar", "Canvas/EndDayCanvas"})
            for (auto* label : Find(part)->GetComponentsInChildren<text::UILocalization>(true)) {
                // Called directly, so that the text is in the new language when it is measured on
                // the next statement. Inactive labels are included in the search.
                label->Localize();
                EXPECT_EQ(
                    Overflow(*label->Owner().GetComponent<engine::Text>(), driver.GetEngine().Metrics()), "")
                    << language;
            }
    }
    localization.SetLocalization("English");
}

// The day's figures: alone, the Today block stands in the middle of the panel; on the week's last
// day it keeps left of the week's rows. Every row, with a long sum or count,
// fits in every language.
TEST_F(TableTest, TheDaysFiguresFillThePanelAndTheirRowsFitInEveryLanguage) {
    engine::sdl::SdlBackend fonts(driver.GetEngine(), {.width = 1920, .height = 1080});
    const std::string panel = "Canvas/EndDayCanvas/";
    // Returns a copy of the rectangle as it is at the time of the call, so a stored one does not
    // follow later layout changes.
    auto rect = [this, &panel](const std::string& path) {
        return Find(panel + path)->GetTransform().screenRect;
    };
    auto centre = [&rect](const std::string& path) { return rect(path).x + rect(path).width / 2; };
    driver.OpenShop();
    driver.ServeCustomers();
    driver.Backend().StepFor(1.0);
    EXPECT_NEAR(centre("TodayStats/DailyProfit"), centre("Panel"), 1.0f);
    EXPECT_NEAR(centre("TodayStats/TotalEarningsPlate"), centre("Panel"), 1.0f);
    driver.ContinueEndDay();
    // Plays whole days until day 7 is about to open. That day is then served but not continued,
    // which keeps the panel with the week's rows on screen for the remaining checks.
    while (driver.Game().Day() < 7)
        driver.PlayDay();
    driver.OpenShop();
    driver.ServeCustomers();
    driver.Backend().StepFor(1.0);
    ASSERT_TRUE(Find(panel + "WeeklyStats")->ActiveSelf());
    const auto today = rect("TodayStats/TotalEarningsPlate");
    // The right edge of the Today plate must lie left of the week's rows. The next check does the
    // same downwards: the lower edge of the last row must be above the button.
    EXPECT_LT(today.x + today.width, rect("WeeklyStats/WeeklyCosts").x);
    EXPECT_LT(rect("WeeklyStats/WeeklyCosts").y + rect("WeeklyStats/WeeklyCosts").height,
              rect("ContinueButton").y);

    auto& localization = *text::LocalizationService::Instance();
    const std::string sum = data::Utils::GetLocalizedStringForMoney(-1234567);
    const std::string count = data::Utils::GetLocalizedStringForNumber(9999);
    struct Row {
        const char* path;
        const char* key;
        // Refers to the sum or count string declared above, both of which outlive the table.
        const std::string& value;
        const char* indent;
    };
    const Row rows[] = {{"TodayStats/DailyProfit", "endDayProfit", sum, ""},
                        {"TodayStats/DailyPurchases", "endDayItemBought", count, ""},
                        {"TodayStats/DailyCustomers", "endDayCustomers", count, ""},
                        {"WeeklyStats/WeeklyExpense", "endDayExpense", sum, ""},
                        {"WeeklyStats/WeeklySells", "endDayItemSold", count, ""},
                        {"WeeklyStats/WeeklyCosts", "endDayWeeklyCosts", sum, "     "}};
    for (std::string_view language : text::LocalizationService::availableLocalizations) {
        localization.SetLocalization(std::string(language));
        for (const auto& row : rows) {
            auto* label = TextAt(panel + row.path);
            // The test writes the row itself, as label, colon and value, so that the long figures
            // are measured whatever the played days produced. No frame is needed, because Overflow
            // lays out the text itself and takes only the rectangle from the object.
            label->SetText(row.indent + localization.GetTextByKey(row.key) + ": " + row.value);
            EXPECT_EQ(Overflow(*label, driver.GetEngine().Metrics()), "") << language;
        }
    }
    localization.SetLocalization("English");
}

}  // namespace
}  // namespace korv::screens::shop
