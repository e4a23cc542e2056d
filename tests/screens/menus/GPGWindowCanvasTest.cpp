/*
 * Plays the cloud save window against a local games service that keeps its data in a folder, and
 * checks the save file, the snapshot and the menu. A test first gives the service its settings,
 * may then plant a snapshot as a second device, and opens the menu, where the sign-in at start
 * takes place. From there time moves mostly through Run, which lets the service's worker finish
 * before each frame, so answers arrive on a predictable frame. Failures are recognised by the
 * result window together with the captured log and the recorded analytics.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "screens/FrontEndFixture.h"
#include "screens/menus/MainMenuManager.h"
#include "services/GameServicesManager.h"
#include "services/LocalGamesService.h"
#include "storage/DataFolders.h"
#include "storage/GameJson.h"
#include "storage/OptionsService.h"
#include "text/WindowTexts.h"

namespace korv::screens::test {
namespace {

namespace fs = std::filesystem;
using data::LogLevel;
using services::GameServicesManager;
using services::GamesService;
using services::GamesServiceStatus;
using services::LocalGamesService;
using storage::OptionsService;
using storage::SaveService;
using text::WindowTexts;

constexpr const char* WINDOW = "GPGWindowCanvas/GenericWindow/";

// Reads in binary so that two files can be compared byte for byte. A file that cannot be opened
// yields an empty string.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The front end on a phone, with the games service in its folder beside the data folder.
class GPGWindowCanvasTest : public FrontEndTest {
protected:
    // Must come before Run or Snapshot, which dereference service, and before the menu opens, so
    // that the sign-in at start meets these settings. A folder named in the settings is replaced
    // by the driver's.
    void UseService(LocalGamesService::Settings settings) {
        settings.folder = driver.GamesServiceFolder();
        service = std::make_shared<LocalGamesService>(settings);
        GamesService::Use(service);
    }
    /// Another device signed in to the same player writes the snapshot.
    void PutInCloud(const std::string& bytes) {
        LocalGamesService other({.folder = driver.GamesServiceFolder()});
        // This second service has its own default settings, so it answers promptly even where the
        // tested one is slow or failing. Each request is followed by WaitIdle and Poll, which
        // bring its answer in before the next step relies on it.
        other.Authenticate([](bool) {});
        other.WaitIdle();
        other.Poll(0);
        GamesServiceStatus written = GamesServiceStatus::INTERNAL_ERROR;
        other.CommitUpdate({GameServicesManager::CLOUD_FILENAME}, 1, "other device",
                           std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                           [&](GamesServiceStatus status) { written = status; });
        other.WaitIdle();
        other.Poll(0);
        ASSERT_EQ(written, GamesServiceStatus::SUCCESS);
    }
    /// Frames of game time, each after the service's worker has done what it was asked: the
    /// answers come on the frame they are due however slow the disk.
    void Run(double seconds) {
        // Sixty frames make a second and a fraction of a frame is dropped: Run(2.5) steps 150
        // times, Run(0) not at all.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            service->WaitIdle();
            Backend().Step();
        }
    }
    void OpenWindow() {
        OpenAt("AA_MainMenu");
        Run(0.2);
        Escape();  // the information window
        ASSERT_TRUE(Backend().Click("Canvas/GPGButton"));
        Run(0.1);
        ASSERT_NE(Find("GPGWindowCanvas"), nullptr);
    }
    void Download() {
        ASSERT_TRUE(Backend().Click(std::string(WINDOW) + "GPGDownloadFromCloud"));
        Run(0.1);
        // The question appears when a local game would be overwritten; with an empty data folder
        // the download has already started and there is nothing to confirm.
        if (Find("GenericOkCancelWindowCanvas")) {
            ASSERT_TRUE(Backend().Click("GenericOkCancelWindowCanvas/GenericWindow/OkButton"));
        }
    }
    /// The description of the result window, once the progress window has gone.
    std::string Result() {
        // No window gives an empty text, so a comparison fails instead of following a null
        // pointer. The progress window uses the same name, so a call made too early returns its
        // in-progress text.
        if (Find("GenericWindowCanvas") == nullptr)
            return {};
        return TextAt("GenericWindowCanvas/GenericWindow/Description");
    }
    // Looked up on each call because loading the scene again replaces its objects, and a kept
    // reference could dangle.
    menus::MainMenuManager& Menu() { return *Engine().Scene().FindObjectOfType<menus::MainMenuManager>(); }
    // Stays on the driver's own data folder even after a test has pointed the game at another one,
    // so both saves can be compared.
    fs::path SaveFile() { return driver.DataFolder() / SaveService::SAVEGAME_FILENAME; }
    fs::path Snapshot() { return *service->SavedGamePath(GameServicesManager::CLOUD_FILENAME); }

    data::ScopedPlatform android{data::Platform::Android};
    data::RecordingAnalyticsSink analytics;
    data::ScopedAnalyticsSink useAnalytics{analytics};
    data::LogCapture log;
    std::shared_ptr<LocalGamesService> service;
};

TEST_F(GPGWindowCanvasTest, SignInUploadThenDownloadOnAFreshDataFolderContinuesTheGameOnItsDay) {
    // With the wish to sign in turned off, the menu starts signed out and the window can be seen
    // before and after the login click.
    OptionsService::SetLoginWithSocialPlatform(false);
    UseService({.displayName = "Ayşe"});
    data::Game played = korv::test::SmallGame();
    ASSERT_TRUE(SaveService::SaveGame(played, false));
    OpenWindow();
    EXPECT_EQ(TextAt(std::string(WINDOW) + "Title"), WindowTexts::GPGWindowNotLoggedIn());
    EXPECT_FALSE(Interactable(std::string(WINDOW) + "GPGUploadToCloud"));

    ASSERT_TRUE(Backend().Click(std::string(WINDOW) + "GPGLogin"));
    Run(0.2);
    EXPECT_EQ(TextAt(std::string(WINDOW) + "Title"), "Ayşe");
    EXPECT_EQ(TextAt(std::string(WINDOW) + "GPGLogin/Label"), WindowTexts::GPGLogin(true));
    EXPECT_EQ(TextAt("Canvas/GPGButton/Nickname"), "Ayşe");
    EXPECT_TRUE(OptionsService::LoginWithSocialPlatform());
    ASSERT_TRUE(Interactable(std::string(WINDOW) + "GPGUploadToCloud"));

    ASSERT_TRUE(Backend().Click(std::string(WINDOW) + "GPGUploadToCloud"));
    Backend().Step();
    EXPECT_EQ(TextAt("GenericWindowCanvas/GenericWindow/Description"), WindowTexts::OperationInProgress());
    Escape();
    EXPECT_EQ(Windows(), (std::vector<std::string>{"GPGWindowCanvas", "GenericWindowCanvas"}))
        << "the back key leaves a running operation's windows alone";
    Run(1);
    EXPECT_EQ(Result(), WindowTexts::OperationCompleted());
    ASSERT_TRUE(fs::exists(Snapshot()));
    Escape();
    ASSERT_TRUE(Backend().Click(std::string(WINDOW) + "GPGDownloadFromCloud"));
    Run(0.1);
    ASSERT_TRUE(Backend().Click("GenericOkCancelWindowCanvas/GenericWindow/CancelButton"));
    Run(1);
    EXPECT_EQ(Windows(), std::vector<std::string>{"GPGWindowCanvas"})
        << "cancelling the question starts nothing";

    // Another device: an empty data folder, the same service.
    const fs::path fresh = driver.DataFolder() / "other-device";
    // The menu takes up the new folder through the reload that follows: it finds no save there, so
    // Continue is disabled until the download supplies a game.
    storage::DataFolders::UseCandidates({fresh});
    Engine().LoadScene("AA_MainMenu");
    Run(0.2);
    EXPECT_FALSE(Interactable("Canvas/ContinueButton"));
    ASSERT_TRUE(Backend().Click("Canvas/GPGButton"));
    Run(0.1);
    Download();
    EXPECT_EQ(Find("GenericOkCancelWindowCanvas"), nullptr) << "nothing to overwrite, nothing asked";
    Run(1);
    EXPECT_EQ(Result(), WindowTexts::OperationCompleted());
    EXPECT_TRUE(Interactable("Canvas/ContinueButton"));
    ASSERT_TRUE(Menu().LoadedGame());
    EXPECT_EQ(Menu().LoadedGame()->Day(), played.Day());
    EXPECT_TRUE(Menu().LoadedGame()->Shop().InventoryList().front().Item().CachedDescription().empty())
        << "a game saved in Turkish loses its cached texts, as a local load does";
    // Upload and download hand the bytes through unchanged, so the new device's file equals the
    // one first saved.
    EXPECT_EQ(Slurp(fresh / SaveService::SAVEGAME_FILENAME), Slurp(SaveFile()));
}

// One way for a download to go wrong, and the traces it must leave. The test runs for seconds
// after asking for the download, logged may appear as an error or a warning, and an empty reported
// means that analytics are not checked.
struct FailedDownload {
    const char* name;
    LocalGamesService::Settings settings;
    const char* cloud;  // null: the game of another day
    bool saveCannotBeWritten;
    double seconds;
    const char* logged;
    const char* reported;
};

void PrintTo(const FailedDownload& row, std::ostream* out) {
    *out << row.name;
}

class GPGFailedDownloadTest : public GPGWindowCanvasTest,
                              public ::testing::WithParamInterface<FailedDownload> {};

// Fails the write of the save game alone; other files are still written.
void FailOnSave(const fs::path& target) {
    if (target.filename() == SaveService::SAVEGAME_FILENAME)
        throw std::runtime_error("the medium is full");
}

TEST_P(GPGFailedDownloadTest, LeavesTheLocalSaveAndTheMenuAsTheyWere) {
    const FailedDownload& row = GetParam();
    UseService(row.settings);
    data::Game other = korv::test::SmallGame("Other");
    // One day ahead of the local game, so a download that was wrongly applied would show in the
    // day checked at the end.
    other.IncrementDay();
    PutInCloud(row.cloud ? row.cloud : *storage::GameJson::ToJson(other));
    SaveAGame(false);
    const std::string before = Slurp(SaveFile());
    OpenWindow();
    Run(row.settings.answerDelaySeconds + 0.2);  // the sign-in at start
    Download();
    // Installed once the download is confirmed, with no frame stepped in between, so the fault
    // meets the cloud game's write and not the saves made during set-up.
    if (row.saveCannotBeWritten)
        SaveService::SetWriteFault(&FailOnSave);
    Run(row.seconds);
    SaveService::SetWriteFault(nullptr);

    EXPECT_EQ(Result(), WindowTexts::OperationFailed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, row.logged) || log.Contains(LogLevel::Warning, row.logged))
        << row.logged;
    if (*row.reported) {
        EXPECT_TRUE(analytics.HasError(row.reported));
    }
    // A late answer that still comes changes nothing either.
    Run(row.settings.answerDelaySeconds);
    EXPECT_EQ(Slurp(SaveFile()), before);
    ASSERT_TRUE(Menu().LoadedGame());
    EXPECT_EQ(Menu().LoadedGame()->Day(), korv::test::SmallGame().Day());
}

// The first two rows plant bytes that do not load as a game, one of them well-formed JSON. The
// late row waits 11 seconds to get past the ten-second limit while its answer takes 12. The names
// become part of the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cloud, GPGFailedDownloadTest,
    ::testing::Values(
        FailedDownload{"Damaged", {}, "{\"reputation\": 101}", false, 1, "LOAD_C is null", "LOAD_C"},
        FailedDownload{"NotJson", {}, "\x01 not a game", false, 1, "LOAD_C is null", "LOAD_C"},
        FailedDownload{
            "Failing", {.failing = true}, nullptr, false, 1, "Error selecting save game: INTERNAL_ERROR", ""},
        FailedDownload{
            "Late", {.answerDelaySeconds = 12}, nullptr, false, 11, "had no answer in 10 seconds", ""},
        FailedDownload{
            "SaveNotWritten", {}, nullptr, true, 1, "Game NOT saved locally from cloud!", "LOAD_C_S"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GPGWindowCanvasTest, AnUploadWithoutAGameToReadFailsAtOnceAndUploadsNothing) {
    UseService({});
    SaveAGame(false);
    OpenWindow();
    Run(0.2);
    // The menu opened on an intact save, so the damage is met when the file is read again for the
    // upload. The temporary stream closes at the end of the statement, so the bytes are written
    // before the click.
    std::ofstream(SaveFile(), std::ios::binary | std::ios::trunc) << "damaged";
    ASSERT_TRUE(Backend().Click(std::string(WINDOW) + "GPGUploadToCloud"));
    Run(0.6);
    EXPECT_EQ(Result(), WindowTexts::OperationFailed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SavedGameOpened: ToJsonBytes is null or empty"));
    EXPECT_TRUE(analytics.HasError("SAVE_CL"));
    EXPECT_FALSE(fs::exists(Snapshot()));
}

TEST_F(GPGWindowCanvasTest, AnAnswerToAnOperationThatANewerOneReplacedIsIgnored) {
    UseService({.answerDelaySeconds = 2});
    data::Game other = korv::test::SmallGame("Other");
    other.IncrementDay();
    PutInCloud(*storage::GameJson::ToJson(other));
    SaveAGame(false);
    const std::string before = Slurp(SaveFile());
    OpenAt("AA_MainMenu");
    Run(2.5);
    auto* manager = GameServicesManager::Instance();
    ASSERT_TRUE(manager->Authenticated());
    std::vector<bool> announced;
    manager->SubscribeCloudOperation([&](bool isOk) { announced.push_back(isOk); });
    manager->DownloadFromCloud("title");
    // Each answer takes 2 seconds. The download is half a second old when the upload replaces it,
    // so its first answer arrives about 1.5 seconds later and is dropped as outdated; the 8
    // seconds leave room for the upload's own answers.
    Run(0.5);
    manager->UploadToCloud("description");
    Run(8);
    EXPECT_EQ(announced, std::vector<bool>{true}) << "only the upload is announced";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ignoring the answer \"saved game selected\""));
    EXPECT_EQ(Slurp(SaveFile()), before);
}

// What a failed sign-in leaves behind on one platform: whether the wish to sign in survives, and
// whether the download button still counts as usable.
struct SignIn {
    data::Platform platform;
    bool wishAfterAFailure;
    bool cloudWhileSignedOut;
};

void PrintTo(const SignIn& row, std::ostream* out) {
    *out << data::PlatformProfile::Name(row.platform);
}

class GPGSignInTest : public GPGWindowCanvasTest, public ::testing::WithParamInterface<SignIn> {};

TEST_P(GPGSignInTest, AFailedSignInAtStartIsLoggedAndTurnsTheWishOffOnlyOnAndroid) {
    data::ScopedPlatform platform{GetParam().platform};
    UseService({.signedOut = true});
    OpenAt("AA_MainMenu");
    Run(0.5);
    auto* manager = GameServicesManager::Instance();
    EXPECT_FALSE(manager->Authenticated());
    EXPECT_EQ(OptionsService::LoginWithSocialPlatform(), GetParam().wishAfterAFailure);
    EXPECT_EQ(log.Contains(LogLevel::Error, "Error, not authenticated"),
              GetParam().platform != data::Platform::Desktop);
    EXPECT_EQ(manager->DownloadCloudButtonIsOk(), GetParam().cloudWhileSignedOut);
}

INSTANTIATE_TEST_SUITE_P(Platforms, GPGSignInTest,
                         ::testing::Values(SignIn{data::Platform::Android, false, false},
                                           SignIn{data::Platform::IPhone, true, true},
                                           SignIn{data::Platform::Desktop, true, false}),
                         [](const auto& info) {
                             return std::string(data::PlatformProfile::Name(info.param.platform));
                         });

}  // namespace
}  // namespace korv::screens::test
