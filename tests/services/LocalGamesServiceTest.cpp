/*
 * Checks the local games service, which keeps achievements, scores and saved games in a folder. A
 * request does its work apart from the caller: WaitIdle lets that work end, and Poll, given the
 * current time, delivers the answers that are due. Callbacks therefore run inside Poll, and the
 * tests read their results only after it. The clock is whatever the test passes in, so delays are
 * checked without real waiting.
 */
#include "services/LocalGamesService.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"

namespace korv::services {
namespace {

using Settings = LocalGamesService::Settings;

/// Runs the request and hands its answer over, as the frames of a run would.
template <class Request>
void Answer(LocalGamesService& service, Request&& request, double now = 0) {
    // The order matters: polling before the work has ended could find no answer to deliver. The
    // default time of 0 is enough when the settings ask for no delay.
    request();
    service.WaitIdle();
    service.Poll(now);
}

// The callback writes to a local variable, which works because Answer delivers it before
// returning. An answer that never comes counts as a failed sign-in.
bool SignIn(LocalGamesService& service) {
    bool signedIn = false;
    Answer(service, [&] { service.Authenticate([&](bool ok) { signedIn = ok; }); });
    return signedIn;
}

TEST(LocalGamesServiceTest, WhatOneRunPostsAnotherFindsInTheFolder) {
    test::TempFolder folder;
    {
        // The block ends this service before the second one opens the same folder, so what the
        // second finds must come from the files.
        LocalGamesService first({.folder = folder.Path(), .displayName = "Ayşe"});
        ASSERT_TRUE(SignIn(first));
        EXPECT_EQ(first.UserName(), "Ayşe");
        std::vector<bool> answers;
        auto done = [&](bool ok) { answers.push_back(ok); };
        Answer(first, [&] {
            // Progress 0 only reveals an achievement and 100 unlocks it. Steps add up, 2 + 3 = 5,
            // and the increment by 0 is refused, which is the one false among the answers. The
            // lower score is answered with true although it changes nothing.
            first.ReportProgress("reveal", 0, done);
            first.ReportProgress("unlock", 100, done);
            first.IncrementAchievement("steps", 2, done);
            first.IncrementAchievement("steps", 3, done);
            first.IncrementAchievement("steps", 0, done);
            first.ReportScore("board", 3'600'500, done);
            first.ReportScore("board", 100, done);
        });
        EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true, false, true, true}));
    }
    LocalGamesService second({.folder = folder.Path(), .displayName = "Someone else"});
    ASSERT_TRUE(SignIn(second));
    EXPECT_EQ(second.UserName(), "Ayşe") << "the profile is the service's, not the device's";
    auto reveal = second.Achievement("reveal");
    auto unlock = second.Achievement("unlock");
    auto steps = second.Achievement("steps");
    // Stops the test if an achievement is missing, since the optionals are dereferenced below.
    ASSERT_TRUE(reveal && unlock && steps);
    EXPECT_TRUE(reveal->revealed && !reveal->unlocked);
    EXPECT_TRUE(unlock->unlocked);
    EXPECT_EQ(steps->steps, 5);
    EXPECT_EQ(second.Score("board"), 3'600'500) << "the board keeps the best score";
    EXPECT_FALSE(second.Score("unknown"));
}

TEST(LocalGamesServiceTest, ASignedOutOrFailingServiceAnswersFalseAndChangesNothing) {
    struct Case {
        const char* name;
        Settings settings;
        bool signIn;
    };
    // The first case tries to sign in and is turned away, the second never tries, and the third
    // signs in but has its later requests fail.
    for (const Case& c : {Case{"signed out", {.signedOut = true}, true}, Case{"never signed in", {}, false},
                          Case{"failing", {.failing = true}, true}}) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        Settings settings = c.settings;
        settings.folder = folder.Path();
        LocalGamesService service(settings);
        if (c.signIn) {
            EXPECT_EQ(SignIn(service), !settings.signedOut);
        }
        std::vector<bool> answers;
        // Starts as a success so that a missing answer fails the check below just as a wrong one
        // does.
        GamesServiceStatus written = GamesServiceStatus::SUCCESS;
        Answer(service, [&] {
            service.ReportProgress("a", 100, [&](bool ok) { answers.push_back(ok); });
            service.ReportScore("b", 1, [&](bool ok) { answers.push_back(ok); });
            service.CommitUpdate({"KV_1"}, 1, "d", {'x'}, [&](GamesServiceStatus s) { written = s; });
        });
        EXPECT_EQ(answers, (std::vector<bool>{false, false}));
        EXPECT_NE(written, GamesServiceStatus::SUCCESS);
        EXPECT_FALSE(service.Achievement("a"));
        // The path can be dereferenced because the name is a valid one; only the file behind it
        // must be missing.
        EXPECT_FALSE(std::filesystem::exists(*service.SavedGamePath("KV_1")));
    }
}

TEST(LocalGamesServiceTest, SavedGamesKeepTheirBytesAndAnAnswerWaitsForItsTime) {
    test::TempFolder folder;
    // Each answer is due five seconds after the time of the last Poll before its request: signing
    // in at 0 is answered at 5, the commit made then at 10, and the later requests at 15, 20 and
    // 25.
    LocalGamesService service({.folder = folder.Path(), .answerDelaySeconds = 5});
    service.Authenticate([](bool) {});
    service.WaitIdle();
    service.Poll(5);
    ASSERT_TRUE(service.IsAuthenticated());

    // The zero and 0xFF bytes would be lost or damaged if the data were stored as plain text.
    const std::vector<std::uint8_t> bytes = {'{', 0, 0xFF, 'a', '}'};
    std::optional<GamesServiceStatus> written;
    service.CommitUpdate({"KV_1"}, 754.5, "a save", bytes, [&](GamesServiceStatus s) { written = s; });
    service.WaitIdle();
    service.Poll(9.9);
    EXPECT_FALSE(written) << "not due before five seconds";
    service.Poll(10);
    EXPECT_EQ(written, GamesServiceStatus::SUCCESS);

    std::optional<SavedGameMetadata> picked;
    std::vector<std::uint8_t> read;
    service.ShowSelectSavedGameUI("title", [&](GamesServiceStatus, SavedGameMetadata m) { picked = m; });
    service.ReadSavedGameData({"KV_1"}, [&](GamesServiceStatus, std::vector<std::uint8_t> b) { read = b; });
    service.WaitIdle();
    service.Poll(15);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->name, "KV_1");
    EXPECT_EQ(picked->playedSeconds, 754.5);
    EXPECT_EQ(picked->description, "a save");
    EXPECT_EQ(read, bytes);

    EXPECT_FALSE(service.SavedGamePath("../KV_1")) << "a name never leaves the folder";
    // The file is still valid JSON, but its data cannot be turned back into bytes, so the read
    // must report an error instead of an empty save.
    std::ofstream(*service.SavedGamePath("KV_1"), std::ios::trunc) << "{\"data\": \"@@@\"}";
    std::optional<GamesServiceStatus> damaged;
    service.ReadSavedGameData({"KV_1"},
                              [&](GamesServiceStatus s, std::vector<std::uint8_t>) { damaged = s; });
    service.WaitIdle();
    service.Poll(20);
    EXPECT_EQ(damaged, GamesServiceStatus::INTERNAL_ERROR);

    // A file that is no JSON at all still gets every request an answer.
    std::ofstream(*service.SavedGamePath("KV_1"), std::ios::trunc) << "not json";
    // Empty until answered, so a request that gets no answer differs from one that gets an error.
    std::optional<GamesServiceStatus> opened, pickedStatus;
    service.OpenSavedGame("KV_1", [&](GamesServiceStatus s, SavedGameMetadata) { opened = s; });
    service.ShowSelectSavedGameUI("title",
                                  [&](GamesServiceStatus s, SavedGameMetadata) { pickedStatus = s; });
    service.WaitIdle();
    service.Poll(25);
    EXPECT_EQ(opened, GamesServiceStatus::INTERNAL_ERROR);
    EXPECT_EQ(pickedStatus, GamesServiceStatus::INTERNAL_ERROR);
}

}  // namespace
}  // namespace korv::services
