/*
 * Checks the player's options and the key-value stores beneath them. OptionsService has static
 * methods, so the fixture puts an in-memory store behind them for the length of a test; values
 * written through the service are then looked up under their raw keys, and the other way round.
 * The remaining tests use the stores directly: the rule that a value keeps its kind, and how the
 * file store behaves across a restart, with a damaged file and with a folder it cannot use.
 */
#include <gtest/gtest.h>

#include <limits>

#include <fstream>

#include "TempFolder.h"
#include "data/Log.h"
#include "storage/FilePreferenceStore.h"
#include "storage/MemoryPreferenceStore.h"
#include "storage/OptionsService.h"

using namespace korv;
using data::TutorialTip;
using storage::OptionsService;

namespace {

// The store is declared before the scope that uses it, so it is built first and destroyed last.
// Each test gets a new, empty store, and no option leaks into the next one.
class OptionsServiceTest : public ::testing::Test {
protected:
    storage::MemoryPreferenceStore store_;
    storage::ScopedPreferenceStore scope_{store_};
};

}  // namespace

TEST_F(OptionsServiceTest, AFreshInstallationReadsTheDefaults) {
    EXPECT_FLOAT_EQ(OptionsService::MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(OptionsService::EffectsVolume(), 0.5f);
    EXPECT_FALSE(OptionsService::SkipQueue());
    EXPECT_FALSE(OptionsService::RateUsDisplayed());
    EXPECT_TRUE(OptionsService::LoginWithSocialPlatform());
    EXPECT_FALSE(OptionsService::ShowBetaUpdates());
    EXPECT_EQ(OptionsService::LocalizationId(), "");
    // No answer is a state of its own, distinct from a refusal.
    EXPECT_EQ(OptionsService::AnalyticsConsent(), std::nullopt);
    EXPECT_TRUE(OptionsService::AllTutorialTipsAreVisible());
    EXPECT_FALSE(OptionsService::AllTutorialTipsAreHidden());
    EXPECT_TRUE(store_.Values().empty()) << "reading must not write";
}

TEST_F(OptionsServiceTest, VolumesAreSnappedToTheEndsOnWrite) {
    // Up to 0.01 a volume becomes 0 and from 0.99 it becomes 1, both limits included; values
    // beyond the range end there too. So 0.0099 is stored as 0 and 0.995 as 1, while 0.05 stays as
    // it is. NaN, which no comparison would catch, is stored as 0.5.
    const std::pair<float, float> cases[] = {
        {0.0099f, 0.0f}, {-3.0f, 0.0f},  {0.01f, 0.0f},
        {0.995f, 1.0f},  {7.0f, 1.0f},   {0.99f, 1.0f},
        {0.5f, 0.5f},    {0.05f, 0.05f}, {std::numeric_limits<float>::quiet_NaN(), 0.5f}};
    for (auto [written, stored] : cases) {
        OptionsService::SetMusicVolume(written);
        OptionsService::SetEffectsVolume(written);
        // The fallback -1 is never a stored volume, so a missing key or a value of another kind
        // shows up as a mismatch.
        EXPECT_EQ(store_.GetFloat("MUSIC_VOLUME", -1), stored) << written;
        EXPECT_EQ(store_.GetFloat("FX_VOLUME", -1), stored) << written;
    }
}

TEST_F(OptionsServiceTest, FlagsAreTrueOnlyForOne) {
    // A stored 2 reads as false, since only 1 counts as true. The stored 0 for the login matters
    // because that option is true by default.
    store_.SetInt("SKIP_QUEUE", 2);
    store_.SetInt("LOGIN_WITH_GPG", 0);
    EXPECT_FALSE(OptionsService::SkipQueue());
    EXPECT_FALSE(OptionsService::LoginWithSocialPlatform());
    OptionsService::SetSkipQueue(true);
    OptionsService::SetShowBetaUpdates(true);
    OptionsService::SetRateUsDisplayed(false);
    EXPECT_EQ(store_.GetInt("SKIP_QUEUE", -1), 1);
    EXPECT_EQ(store_.GetInt("SHOW_BETA_UPDATES", -1), 1);
    // Switching a flag off writes a 0 rather than leaving the key out.
    EXPECT_EQ(store_.GetInt("RATE_US_DISPLAYED", -1), 0);
}

TEST_F(OptionsServiceTest, ConsentIsTriState) {
    // Stored -1 means no answer, 1 means yes, and the other numbers tried here, 0 and 2, mean no.
    const std::pair<int, std::optional<bool>> cases[] = {
        {-1, std::nullopt}, {0, false}, {2, false}, {1, true}};
    for (auto [stored, read] : cases) {
        store_.SetInt("ANALYTICS_CONSENT", stored);
        EXPECT_EQ(OptionsService::AnalyticsConsent(), read) << stored;
    }
    OptionsService::SetAnalyticsConsent(false);
    // The fallback -5 is none of the stored states, so it would give away a key that was not
    // written.
    EXPECT_EQ(store_.GetInt("ANALYTICS_CONSENT", -5), 0);
    OptionsService::SetAnalyticsConsent(true);
    EXPECT_EQ(store_.GetInt("ANALYTICS_CONSENT", -5), 1);
    try {
        OptionsService::SetAnalyticsConsent(std::nullopt);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "AnalyticsConsent cannot be set to null");
    }
    // The refused call must leave the earlier answer in place.
    EXPECT_EQ(store_.GetInt("ANALYTICS_CONSENT", -5), 1);
}

TEST_F(OptionsServiceTest, TipKeysKeepTheirIrregularNames) {
    // The keys cannot be derived from the enum names: PG_DETAILS is stored under PC_SKILLS, and
    // INFINITE_MODE and LOCK_ITEM lack the _TIP ending. A changed key would no longer find what
    // players have already stored.
    EXPECT_EQ(OptionsService::GetTutorialTipOption(TutorialTip::START_DAY), "HIDE_START_DAY_TIP");
    EXPECT_EQ(OptionsService::GetTutorialTipOption(TutorialTip::PG_DETAILS), "HIDE_PC_SKILLS_TIP");
    EXPECT_EQ(OptionsService::GetTutorialTipOption(TutorialTip::INFINITE_MODE), "HIDE_INFINITE_MODE");
    EXPECT_EQ(OptionsService::GetTutorialTipOption(TutorialTip::LOCK_ITEM), "HIDE_LOCK_ITEM");
    OptionsService::SetTutorialTipHidden(TutorialTip::SELL_FAKE, true);
    EXPECT_EQ(store_.GetInt("HIDE_SELL_FAKE_TIP", 0), 1);
    EXPECT_TRUE(OptionsService::IsTutorialTipHidden(TutorialTip::SELL_FAKE));
    try {
        // Hiding all tips writes twelve keys, and 12 is a value the service has no key for. It
        // must be refused with the number in the message.
        OptionsService::IsTutorialTipHidden(static_cast<TutorialTip>(12));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Tutorial Tip 12 not handled in optionService");
    }
}

TEST_F(OptionsServiceTest, AllHiddenAndAllVisible) {
    OptionsService::HideAllTutorialTips();
    EXPECT_TRUE(OptionsService::AllTutorialTipsAreHidden());
    EXPECT_FALSE(OptionsService::AllTutorialTipsAreVisible());
    EXPECT_EQ(store_.Values().size(), 12u);
    // With one tip shown and the others hidden, both questions are answered with no, so neither is
    // simply the opposite of the other.
    OptionsService::SetTutorialTipHidden(TutorialTip::LOCK_ITEM, false);
    EXPECT_FALSE(OptionsService::AllTutorialTipsAreHidden());
    EXPECT_FALSE(OptionsService::AllTutorialTipsAreVisible());
    OptionsService::ShowAllTutorialTips();
    EXPECT_TRUE(OptionsService::AllTutorialTipsAreVisible());
    // Showing the tips again stores 0 under their keys instead of removing them.
    EXPECT_EQ(store_.GetInt("HIDE_MAIN_GAME_TIP", -1), 0);
}

TEST(PreferenceStoreTest, AKeyReadAsAnotherKindGivesTheDefault) {
    storage::MemoryPreferenceStore store;
    store.SetFloat("k", 0.25f);
    // A float is not converted when it is asked for as a number or a text: the caller's default
    // comes back, and the stored value stays readable as a float.
    EXPECT_EQ(store.GetInt("k", 7), 7);
    EXPECT_EQ(store.GetString("k", "d"), "d");
    EXPECT_EQ(store.GetFloat("k", 0), 0.25f);
}

TEST(FilePreferenceStoreTest, ValuesSurviveANewStoreWithTheirKinds) {
    test::TempFolder folder;
    {
        // This store is gone at the end of the block, so the second one can know the values only
        // from the file.
        storage::FilePreferenceStore store(folder / "prefs");
        // A whole-numbered float is the hard case: had the file lost its kind, it would come back
        // as an integer and the check on GetInt below would fail.
        store.SetFloat("MUSIC_VOLUME", 1.0f);
        store.SetFloat("FX_VOLUME", 0.05f);
        store.SetInt("SKIP_QUEUE", 1);
        store.SetString("LOCALIZATION_ID", "Türkçe \"quoted\"");
    }
    storage::FilePreferenceStore again(folder / "prefs");
    EXPECT_EQ(again.GetFloat("MUSIC_VOLUME", -1), 1.0f);
    EXPECT_EQ(again.GetFloat("FX_VOLUME", -1), 0.05f);
    EXPECT_EQ(again.GetInt("MUSIC_VOLUME", -1), -1) << "a float stays a float";
    EXPECT_EQ(again.GetInt("SKIP_QUEUE", -1), 1);
    EXPECT_EQ(again.GetString("LOCALIZATION_ID", ""), "Türkçe \"quoted\"");
    for (const auto& entry : std::filesystem::directory_iterator(folder / "prefs"))
        EXPECT_EQ(entry.path().filename(), "preferences.json") << "no temporary file is left behind";
}

TEST(FilePreferenceStoreTest, ADamagedFileIsSetAsideAndTheDefaultsServe) {
    test::TempFolder folder;
    // The temporary stream closes at the end of this statement, so the cut-off text is on disk
    // before the store opens it.
    std::ofstream(folder / "preferences.json") << "{\"SKIP_QUEUE\": 1,";
    data::LogCapture log;
    storage::FilePreferenceStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("SKIP_QUEUE"));
    EXPECT_TRUE(log.Contains(data::LogLevel::Error, "preferences.json"));
    // The unreadable text is kept byte for byte under a second name, where the next write of the
    // preferences does not reach it.
    std::ifstream aside(folder / "preferences.json.damaged");
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, "{\"SKIP_QUEUE\": 1,");
    store.SetInt("SKIP_QUEUE", 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json"));
}

TEST(FilePreferenceStoreTest, AnUnwritableFolderKeepsTheValueInMemoryAndLogs) {
    test::TempFolder folder;
    // An ordinary file stands where the folder should be, so no folder can be made there, whatever
    // rights the test runs with.
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    data::LogCapture log;
    storage::FilePreferenceStore store(folder / "blocker");
    store.SetInt("SKIP_QUEUE", 1);
    EXPECT_EQ(store.GetInt("SKIP_QUEUE", 0), 1);
    EXPECT_TRUE(log.Contains(data::LogLevel::Error, "Cannot write the preferences file"));
}
