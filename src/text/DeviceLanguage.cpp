/*
 * Answers with the override when one is set, else with ICU's default locale; the override is one
 * process-wide slot that the scoped class swaps and restores.
 */
#include "text/DeviceLanguage.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace korv::text {

namespace {

std::optional<std::string>& OverrideSlot() {
    static std::optional<std::string> name;
    return name;
}

}  // namespace

std::string DeviceLanguage::EnglishName() {
    if (OverrideSlot())
        return *OverrideSlot();
    // ICU takes the default locale from LC_ALL, LC_MESSAGES and LANG; "C" reads as English.
    icu::UnicodeString name;
    icu::Locale::getDefault().getDisplayLanguage(icu::Locale::getEnglish(), name);
    std::string utf8;
    name.toUTF8String(utf8);
    return utf8;
}

void DeviceLanguage::Override(std::optional<std::string> name) {
    OverrideSlot() = std::move(name);
}

// The old value is copied before the body replaces it, so nested scopes unwind to the outer name,
// or to none.
ScopedDeviceLanguage::ScopedDeviceLanguage(std::string name) : previous_(OverrideSlot()) {
    OverrideSlot() = std::move(name);
}

ScopedDeviceLanguage::~ScopedDeviceLanguage() {
    OverrideSlot() = previous_;
}

}  // namespace korv::text
