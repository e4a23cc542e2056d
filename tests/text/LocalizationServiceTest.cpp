/*
 * Exercises how the localization service parses a table, chooses a language, announces a switch
 * and lives on its host. Most tests share a fixture that serves three small tables from memory,
 * next to an in-memory preference store and a device set to a language that has no table. The
 * service picks its language when the instance is first made, so a test that needs another
 * starting point resets the service and sets up host, device and preference before asking for it.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/Log.h"
#include "storage/MemoryPreferenceStore.h"
#include "storage/OptionsService.h"
#include "text/DeviceLanguage.h"
#include "text/LocalizationService.h"
#include "text/LocalizationTestTables.h"

using namespace korv;
using data::LogCapture;
using data::LogLevel;
using storage::OptionsService;
using text::LocalizationService;

namespace {

// The declaration order is also the teardown order in reverse: tables_ goes first and destroys the
// service, and the device language and the preference store are put back afterwards.
class LocalizationServiceTest : public ::testing::Test {
protected:
    // The first call makes the instance and so triggers the language choice and the table load.
    // Instance() gives null once the object was destroyed, so this helper must not be used after
    // that point.
    LocalizationService& Service() { return *LocalizationService::Instance(); }

    storage::MemoryPreferenceStore store_;
    storage::ScopedPreferenceStore storeScope_{store_};
    text::ScopedDeviceLanguage device_{"Japanese"};
    // The English row "lines" holds a backslash and an n, not a line break, to check that the
    // lookup gives a real one. The Italian table ends its rows with CR LF, and "Ciao" must come
    // out without the CR.
    test::LocalizationTestTables tables_{{
        {"English", "Key,Text\nhello,Hello\nlines,one\\ntwo\n"},
        {"Italian", "Key,Text\r\nhello,Ciao\r\n"},
        {"Turkish", "Key,Text\nhello,Merhaba\n"},
    }};
};

}  // namespace

// Walks one grid through the row rules: the first row is a header and is dropped, an empty second
// cell gives way to the third, and the first text for a key wins over a later one. The key list
// keeps file order, names "twice" once and leaves out a key whose text is empty.
TEST(LocalizationTableTest, BuildsTheTableByTheRowRules) {
    LogCapture log;
    auto table =
        LocalizationService::BuildTable(text::CSVReader::SplitCsvGrid("header,ignored\n"
                                                                      "quoted,\"a, \"\"b\"\"\"\n"
                                                                      "third,,from the third cell\n"
                                                                      "twice,first,second\n"
                                                                      ",no key\n"
                                                                      "twice,again\n"
                                                                      "emptyText,\"\"\n"));
    EXPECT_EQ(table.texts.at("quoted"), "a, \"b\"");
    EXPECT_EQ(table.texts.at("third"), "from the third cell");
    EXPECT_EQ(table.texts.at("twice"), "first");
    EXPECT_FALSE(table.texts.contains("header"));
    EXPECT_FALSE(table.texts.contains("emptyText")) << "an empty text is no text";
    EXPECT_EQ(table.keys, (std::vector<std::string>{"quoted", "third", "twice"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Key twice already exist"));
}

// A missing text must be visible on screen and name its key, while an empty key has a marker of
// its own. The missing key is not logged, which the empty capture at the end confirms.
TEST_F(LocalizationServiceTest, LookupsGiveTheTextOrAVisibleMarker) {
    auto& service = Service();
    EXPECT_EQ(service.GetTextByKey("hello"), "Hello");
    EXPECT_EQ(service.GetTextByKey("lines"), "one\ntwo");
    EXPECT_EQ(service.GetTextByKey(""), "[EMPTY]");
    LogCapture log;
    EXPECT_EQ(service.GetTextByKey("nope"), "[ERROR KEY nope]");
    EXPECT_TRUE(log.Lines().empty());
}

// A stored name wins over the device. An empty one hands the choice to the device, whose language
// counts if it can be served. A stored name that cannot be used ends in English and does not fall
// back to the device: the case with an Italian device shows this.
TEST_F(LocalizationServiceTest, LanguageComesFromThePreferenceThenTheDeviceThenEnglish) {
    struct Case {
        std::string stored, device, language;
    };
    const Case cases[] = {
        {"", "Japanese", "English"},
        {"", "Italian", "Italian"},
        {"Turkish", "Italian", "Turkish"},
        {"Klingon", "Japanese", "English"},
        {"../../etc/passwd", "Italian", "English"},  // a stored name outside the seven ends in English
        {"Spanish", "Japanese", "English"},          // chosen but its table is missing
    };
    for (const auto& c : cases) {
        // Each case needs an unmade service, its own host and its own device before the instance
        // exists, because the choice happens as it is made.
        LocalizationService::ResetForTests();
        text::DetachedSingletonHost host;
        text::ScopedSingletonHost hostScope(host);
        text::ScopedDeviceLanguage device(c.device);
        store_.SetString("LOCALIZATION_ID", c.stored);
        // Called for its effect: making the instance settles the language. The preference then
        // reads as that language too, so "Klingon" in the store has become "English".
        Service();
        EXPECT_EQ(LocalizationService::Localization(), c.language) << c.stored << "/" << c.device;
        EXPECT_EQ(OptionsService::LocalizationId(), c.language);
    }
    // The reader records each path it is asked for, so a count of 0 shows that an unknown name is
    // turned down before it becomes a resource path.
    EXPECT_EQ(tables_.PathsRead().count("Localization/Klingon"), 0u);
    EXPECT_EQ(tables_.PathsRead().count("Localization/../../etc/passwd"), 0u);
}

// English is first and Turkish last, so one step back from English wraps to Turkish and one step
// forward wraps to English again. Listeners run in the order they were added and after the switch
// is complete, since they already see the new language and its texts. The removed one misses the
// last switch, which leaves "b:Ciao" alone at the end.
TEST_F(LocalizationServiceTest, CyclingWrapsAndEverySwitchIsAnnounced) {
    auto& service = Service();
    std::vector<std::string> heard;
    int first =
        service.AddOnChangeLocalization([&] { heard.push_back("a:" + LocalizationService::Localization()); });
    service.AddOnChangeLocalization([&] { heard.push_back("b:" + service.GetTextByKey("hello")); });
    service.SetPrevLocalization();
    EXPECT_EQ(LocalizationService::Localization(), "Turkish");
    service.SetNextLocalization();
    EXPECT_EQ(LocalizationService::Localization(), "English");
    service.RemoveOnChangeLocalization(first);
    service.SetNextLocalization();
    EXPECT_EQ(LocalizationService::CurrentLocalizationIndex(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:Turkish", "b:Merhaba", "a:English", "b:Hello", "b:Ciao"}));
    EXPECT_EQ(OptionsService::LocalizationId(), "Italian");
}

TEST(LocalizationTableTest, AMatcherFailureIsLoggedWithTheTableAndTheLine) {
    storage::MemoryPreferenceStore store;
    storage::ScopedPreferenceStore storeScope(store);
    LogCapture log;
    test::LocalizationTestTables tables(
        std::map<std::string, std::string>{{"English", "Key,Text\nhello,Hello\nbad,caf\xE9\nlater,Later\n"}});
    auto& service = *LocalizationService::Instance();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization/English line 3: the field matcher stopped"));
    EXPECT_EQ(service.GetTextByKey("later"), "Later");
}

// The fallback is stored as well: the preference holds English afterwards, not the German that was
// asked for.
TEST_F(LocalizationServiceTest, AMissingTableFallsBackToEnglish) {
    auto& service = Service();
    service.SetLocalization("German");
    EXPECT_EQ(LocalizationService::Localization(), "English");
    EXPECT_EQ(OptionsService::LocalizationId(), "English");
    EXPECT_EQ(service.GetTextByKey("hello"), "Hello");
}

// The host owns the object and the service keeps a note that it once existed. After Destroy,
// Instance() therefore returns null instead of making a second one, and only a reset allows a new
// instance.
TEST_F(LocalizationServiceTest, TheInstanceIsMadeOnceAndStaysGoneOnceDestroyed) {
    LocalizationService::ResetForTests();
    text::DetachedSingletonHost host;
    text::ScopedSingletonHost scope(host);
    LocalizationService* made = LocalizationService::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(LocalizationService::Instance(), made);
    EXPECT_EQ(host.ObjectNames(), std::vector<std::string>{"LocalizationService"});
    EXPECT_EQ(made->GetTextByKey("hello"), "Hello") << "initialised before Instance returns";
    ASSERT_TRUE(host.Destroy(made));
    EXPECT_EQ(LocalizationService::Instance(), nullptr);
    EXPECT_FALSE(LocalizationService::IsLive());
    EXPECT_TRUE(host.ObjectNames().empty());
}

// ReadAhead loads the table of the language stored at that moment. If the preference differs when
// the service starts, that table has to be dropped: with Italian read and Turkish chosen, "Ciao"
// would be the wrong table's text. The second write must therefore stay between ReadAhead and the
// first use of the service.
TEST_F(LocalizationServiceTest, TheTableReadAheadServesOnlyTheLanguageItWasReadFor) {
    struct Case {
        std::string storedWhenReadAhead, storedAtStart, hello;
    };
    const Case cases[] = {
        {"Italian", "Italian", "Ciao"},
        {"Italian", "Turkish", "Merhaba"},  // the choice changed after the read began
        {"German", "German", "Hello"},      // a missing table still falls back to English
    };
    for (const auto& c : cases) {
        LocalizationService::ResetForTests();
        text::DetachedSingletonHost host;
        text::ScopedSingletonHost hostScope(host);
        store_.SetString("LOCALIZATION_ID", c.storedWhenReadAhead);
        LocalizationService::ReadAhead();
        store_.SetString("LOCALIZATION_ID", c.storedAtStart);
        EXPECT_EQ(Service().GetTextByKey("hello"), c.hello)
            << c.storedWhenReadAhead << "/" << c.storedAtStart;
    }
}
