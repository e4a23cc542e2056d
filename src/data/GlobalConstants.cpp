/*
 * Answers questions that depend on the platform, such as build code, build number and store page,
 * by switching on PlatformProfile::Current() at each call. A platform without an answer falls out
 * of the switch to a logged error and a fixed fallback value. The links and the test nicknames
 * live in function-local statics, which the setters replace whole and the getters hand out by
 * reference. VERSION() differs in that its text is composed once and then kept.
 */
#include "data/GlobalConstants.h"

#include "data/BuildNumbers.h"
#include "data/Log.h"
#include "data/Platform.h"

#ifndef KORV_APPLICATION_VERSION
#error "KORV_APPLICATION_VERSION comes from the build"
#endif

namespace korv::data {

namespace {

// Built on first use, so code that runs during static initialization can already read the
// defaults. Links() returns this same object, so a reference taken before SetLinks() shows the new
// links afterwards.
GameLinks& TheLinks() {
    static GameLinks links;
    return links;
}

std::vector<std::string>& TheTestNicknames() {
    static std::vector<std::string> nicknames{std::string(GlobalConstants::TEST_NICK_ONE),
                                              std::string(GlobalConstants::TEST_NICK_TWO)};
    return nicknames;
}

}  // namespace

const std::string& GlobalConstants::VERSION() {
    // On an unknown platform both helpers fall back, so version 1.4 gives V. 1.4_X1-P, and their
    // errors are logged when the text is made, not at later calls.
    static const std::string version = "V. " + std::string(KORV_APPLICATION_VERSION) + "_" +
                                       BuildCodePerCurrentPlatform() +
                                       std::to_string(BuildNumberPerCurrentPlatform()) + "-P";
    return version;
}

std::string GlobalConstants::BuildCodePerCurrentPlatform() {
    switch (PlatformProfile::Current()) {
        case Platform::Android:
            return "A";
        case Platform::IPhone:
            return "I";
        case Platform::Desktop:
            return "W";
        // With no default label, a compiler can warn when a new platform has no case here.
        case Platform::Other:
            break;
    }
    Log::Error("Trying to extract build code for an unknown platform");
    return "X";
}

int GlobalConstants::BuildNumberPerCurrentPlatform() {
    switch (PlatformProfile::Current()) {
        case Platform::Android:
            return BuildNumbers::ANDROID_BUILD_NUMBER;
        case Platform::IPhone:
            return BuildNumbers::IOS_BUILD_NUMBER;
        case Platform::Desktop:
            return BuildNumbers::WIN_BUILD_NUMBER;
        case Platform::Other:
            break;
    }
    Log::Error("Trying to extract build number for an unknown platform");
    return 1;
}

std::string GlobalConstants::StoreURL() {
    switch (PlatformProfile::Current()) {
        case Platform::Android:
            return Links().androidStoreURL;
        case Platform::IPhone:
            return Links().iphoneStoreURL;
        case Platform::Desktop:
            return Links().desktopStoreURL;
        case Platform::Other:
            break;
    }
    Log::Error("Trying to extract store URL for an unknown platform");
    return "";
}

std::string GlobalConstants::TolmarStoreURL() {
    switch (PlatformProfile::Current()) {
        case Platform::Android:
            return Links().sequelAndroidStoreURL;
        case Platform::IPhone:
        case Platform::Desktop:
            return Links().sequelDesktopStoreURL;
        case Platform::Other:
            break;
    }
    Log::Error("Trying to extract store URL for an unknown platform");
    return "";
}

std::string GlobalConstants::RateUsURL() {
    switch (PlatformProfile::Current()) {
        case Platform::Android:
            // Built from the identifier and not from GameLinks, so SetLinks() does not change it.
            return "market://details?id=" + std::string(APPLICATION_IDENTIFIER);
        case Platform::IPhone:
            // The suffix opens a query string, so iphoneStoreURL must not already carry one.
            return Links().iphoneStoreURL + "?action=write-review";
        case Platform::Desktop:
            return Links().desktopRecommendURL;
        case Platform::Other:
            break;
    }
    Log::Error("Trying to extract Rate Us URL for an unknown platform");
    return "";
}

const GameLinks& GlobalConstants::Links() {
    return TheLinks();
}

void GlobalConstants::SetLinks(GameLinks links) {
    TheLinks() = std::move(links);
}

const std::vector<std::string>& GlobalConstants::TEST_NICK_LIST() {
    return TheTestNicknames();
}

void GlobalConstants::SetTestNickList(std::vector<std::string> nicknames) {
    // Iterators and element references taken from an earlier TEST_NICK_LIST() no longer hold after
    // this.
    TheTestNicknames() = std::move(nicknames);
}

}  // namespace korv::data
