/*
 * Covers what the game hands to the outside: shares with and without a screenshot, links opened
 * from the menu, and the request for a rating. The fixture swaps in a share sheet that writes into
 * a folder and a URL opener that collects addresses, so a test reads the results from files and
 * lists. Both hooks are global and point into the fixture, so they are set in its constructor and
 * removed in its destructor.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/GlobalConstants.h"
#include "data/Platform.h"
#include "data/Utils.h"
#include "day/MGD_EndDay.h"
#include "engine/Json.h"
#include "screens/FrontEndFixture.h"
#include "screens/menus/ShareManager.h"
#include "services/ShareSheet.h"
#include "storage/AssetBundleManager.h"
#include "storage/OptionsService.h"

namespace korv::screens::test {
namespace {

namespace fs = std::filesystem;
using menus::ShareManager;
using storage::OptionsService;

TEST(ShareManagerTest, AScreenshotKeepsTheCentredSixteenByNinePartOfTheScreen) {
    struct Case {
        int width, height;
        engine::PixelRegion region;
    };
    // On a wide screen the height decides: 1080 * 16 / 9 is 1920, and the 640 columns left over
    // are split into 320 on each side. On a tall one the width decides: 1080 * 9 / 16 is 607.5,
    // taken as 608, and (1920 - 608) / 2 gives the offset of 656.
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},
        {2560, 1080, {320, 0, 1920, 1080}},
        {1080, 1920, {0, 656, 1080, 608}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShareManager::ScreenshotRegion(c.width, c.height), c.region) << c.width << "x" << c.height;
}

/// The menu with a share sheet over the driver's data folder, every link opened recorded.
class SharingTest : public FrontEndTest {
protected:
    SharingTest() : sheet(driver.DataFolder()) {
        services::ShareSheet::Use(&sheet);
        data::Utils::UseUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    ~SharingTest() override {
        data::Utils::UseUrlOpener({});
        services::ShareSheet::Use(nullptr);
    }
    void OpenMenu() {
        OptionsService::SetAnalyticsConsent(true);
        OpenAt("AA_MainMenu");
        if (!Windows().empty())
            Escape();
    }
    std::vector<engine::Json> Outbox() {
        // Flush lets pending writes reach the folder before it is read. Attachments beside the
        // .json entries are skipped. The directory order is unspecified, so the tests index the
        // result only after checking that it holds one entry.
        sheet.Flush();
        std::vector<engine::Json> entries;
        if (fs::exists(sheet.Outbox()))
            for (const auto& file : fs::directory_iterator(sheet.Outbox()))
                if (file.path().extension() == ".json")
                    entries.push_back(engine::Json::parse(std::ifstream(file.path())));
        return entries;
    }

    long SocialClicks() const {
        return std::count(driver.analytics.names.begin(), driver.analytics.names.end(), "GO_SOCIAL");
    }

    services::ShareSheet sheet;
    std::vector<std::string> opened;
};

TEST_F(SharingTest, APhoneSharesTheGameTextWithTheStoreLinkFromTheMenu) {
    data::ScopedPlatform phone(data::Platform::Android);
    OpenMenu();
    ASSERT_TRUE(Backend().Click("Canvas/ShareButton"));
    const auto outbox = Outbox();
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(outbox[0]["title"], "Share the game");
    EXPECT_EQ(
        outbox[0]["text"].get<std::string>(),
        "I'm running my own shop in Korvastelle! Come and haggle: " + data::GlobalConstants::StoreURL());
    EXPECT_FALSE(outbox[0].contains("file"));
    EXPECT_EQ(SocialClicks(), 1);
}

TEST_F(SharingTest, TheDesktopWithoutSignInHidesTheButtonAndSharesNothing) {
    data::ScopedPlatform desktop(data::Platform::Desktop);
    OpenMenu();
    EXPECT_EQ(Find("Canvas/ShareButton"), nullptr) << "hidden";
    auto* sharing = Find("Canvas")->GetComponent<ShareManager>();
    ASSERT_NE(sharing, nullptr);
    // Called past the hidden button, so the manager itself has to refuse both kinds.
    sharing->Share(data::ShareType::GAME);
    sharing->Share(data::ShareType::ITEM);
    Backend().Step(2);
    EXPECT_TRUE(Outbox().empty());
}

TEST_F(SharingTest, AnItemShareWritesTheScreenshotOfTheRegionAndAttachesIt) {
    data::ScopedPlatform phone(data::Platform::IPhone);
    OpenMenu();
    // A screen wider than 16:9 makes the crop visible: the image must come out 1920 wide, not
    // 2560.
    Engine().SetScreenSize({2560, 1080});
    Find("Canvas")->GetComponent<ShareManager>()->Share(data::ShareType::ITEM);
    Backend().Step();
    const auto outbox = Outbox();
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(outbox[0]["text"], "Look what just turned up in my shop!");
    EXPECT_EQ(outbox[0]["mimeType"], "image/png");
    const std::string name = outbox[0]["file"];
    ASSERT_TRUE(name.ends_with("_screenshot.png")) << name;
    const fs::path shot = driver.DataFolder() / name;
    ASSERT_TRUE(fs::exists(shot)) << "the screenshot stays in the data folder";
    EXPECT_EQ(fs::file_size(shot), fs::file_size(sheet.Outbox() / name)) << "a copy goes with the share";
    std::ifstream in(shot, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), {}};
    // A PNG begins with an 8-byte signature, then 4 bytes of length and 4 of chunk type, so the
    // width starts at byte 16 and the height at byte 20. More than 24 bytes keep both reads in
    // range.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Reads four bytes, highest first. The casts keep a byte above 127 from turning negative where
    // char is signed: 0, 0, 7, 128 gives 7 * 256 + 128 = 1920.
    const auto big = [&png](int at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(big(16), 1920) << "width";
    EXPECT_EQ(big(20), 1080) << "height";
}

TEST_F(SharingTest, TheInformationWindowOpensTheRoadmapAndThePrivacyPolicy) {
    // OpenMenu is not used here because it dismisses the very window this test clicks in.
    OpenAt("AA_MainMenu");
    ASSERT_TRUE(Backend().Click("DisclaimerWindowCanvas/GenericWindow/RoadmapButton"));
    ASSERT_TRUE(Backend().Click("DisclaimerWindowCanvas/GenericWindow/PrivacyButton"));
    const auto& links = data::GlobalConstants::Links();
    EXPECT_EQ(opened, (std::vector<std::string>{links.roadmapURL, links.privacyPolicyURL}));
    EXPECT_EQ(SocialClicks(), 2);
}

TEST_F(SharingTest, RateUsComesEveryFortyNineDaysOnPhonesUntilRatedOrRefused) {
    data::ScopedPlatform phone(data::Platform::Android);
    OpenMenu();
    struct Step {
        const char* button;  // pressed on the window opened at the end of day 49
        bool askedAgainOnDay98;
    };
    const Step steps[] = {{"LaterButton", true}, {"CancelButton", false}, {"RateButton", false}};
    for (const Step& step : steps) {
        // Each button starts from a player who has not yet answered; otherwise the refusal of one
        // round would decide the next.
        OptionsService::SetRateUsDisplayed(false);
        // The question falls on multiples of 49: day 48 is too early, 49 asks, and 98 is the next
        // turn.
        EXPECT_FALSE(day::MGD_EndDay::IsTimeForRateUs(48));
        ASSERT_TRUE(day::MGD_EndDay::IsTimeForRateUs(49));
        screenHooks.ShowRateUs();
        Backend().Step();
        ASSERT_EQ(Windows(), std::vector<std::string>{storage::AssetBundleManager::RATE_US_WINDOW});
        EXPECT_EQ(TextAt("RateUsWindowCanvas/GenericWindow/Description"),
                  "Enjoying the game? Leave us a rating!");
        ASSERT_TRUE(Backend().Click(std::string("RateUsWindowCanvas/GenericWindow/") + step.button));
        EXPECT_TRUE(Windows().empty()) << step.button;
        EXPECT_EQ(day::MGD_EndDay::IsTimeForRateUs(98), step.askedAgainOnDay98) << step.button;
    }
    EXPECT_EQ(opened, std::vector<std::string>{data::GlobalConstants::RateUsURL()})
        << "only Rate opens the page";
    data::ScopedPlatform desktop(data::Platform::Desktop);
    // Cleared once more, so that the refusal below comes from the platform and not from the last
    // answer.
    OptionsService::SetRateUsDisplayed(false);
    EXPECT_FALSE(day::MGD_EndDay::IsTimeForRateUs(49)) << "the desktop is never asked";
}

}  // namespace
}  // namespace korv::screens::test
