/*
 * Keeps one pointer, shared by the whole program, to the source of the display language; a scope
 * swaps it and later puts the old one back.
 */
#include "data/DisplayLanguage.h"

namespace korv::data {

namespace {
// Not owned, so a source must stay alive for as long as it is installed.
const DisplayLanguageSource* current = nullptr;
}

bool DisplayLanguage::HasService() {
    return current != nullptr;
}

std::optional<std::string> DisplayLanguage::CurrentName() {
    if (!current)
        return std::nullopt;
    return current->CurrentLanguageName();
}

void DisplayLanguage::Use(const DisplayLanguageSource* source) {
    current = source;
}

ScopedDisplayLanguage::ScopedDisplayLanguage(const DisplayLanguageSource& source) : previous_(current) {
    current = &source;
}

ScopedDisplayLanguage::~ScopedDisplayLanguage() {
    // Nested scopes must end in reverse order, or an older source returns too early.
    current = previous_;
}

}  // namespace korv::data
