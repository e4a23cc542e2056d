/*
 * Checks which links LinkOpener accepts and how it hands them to the opener program. The second
 * test swaps in a small script that records its arguments in a file, then compares that file with
 * the link.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TempFolder.h"
#include "services/LinkOpener.h"

namespace korv::services {
namespace {

namespace fs = std::filesystem;

TEST(LinkOpenerTest, OnlyWholeHttpAndHttpsLinksAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme is matched without regard to case, but a link also needs a host and may hold no
    // space or line break.
    const Case cases[] = {
        {"https://korvastelle.example/roadmap", true},
        {"HTTP://korvastelle.example/?q=a;b", true},
        {"market://details?id=org.korvastelle.game", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://a.example/ --help", false},
        {"https://a.example/\nsecond", false},
        {"--version", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkOpener::IsOpenable(c.url), c.openable) << c.url;
}

TEST(LinkOpenerTest, TheOpenerGetsTheLinkAsItsOneArgumentWithoutAShell) {
    korv::test::TempFolder folder;
    const fs::path record = folder / "arguments";
    const fs::path opener = folder / "opener";
    // The script writes to a temporary name and then renames it, so the waiting loop never sees a
    // half-written record. The argument count comes first, then the arguments.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " << record.string() << ".tmp && mv "
                          << record.string() << ".tmp " << record.string() << "\n";
    fs::permissions(opener, fs::perms::owner_all);
    LinkOpener::UseOpener(opener.string());
    const fs::path planted = folder / "planted";
    const std::string url = "https://a.example/?x=$(touch${IFS}" + planted.string() + ")&y=`id`;z|w";
    ASSERT_TRUE(LinkOpener::Open(url));
    // Open does not wait for the script, so the test gives it up to 500 × 10 ms, about five
    // seconds.
    for (int wait = 0; wait < 500 && !fs::exists(record); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The opener is static state, so it is put back before the checks.
    LinkOpener::UseOpener(LinkOpener::DESKTOP_OPENER);
    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    EXPECT_FALSE(fs::exists(planted)) << "nothing in the link was run";

    EXPECT_FALSE(LinkOpener::Open("file:///etc/passwd"));
}

}  // namespace
}  // namespace korv::services
