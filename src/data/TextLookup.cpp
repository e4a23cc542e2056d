/*
 * Keeps one non-owning pointer to the source in use. Scopes save and restore it, so they must end
 * in the reverse order of their creation.
 */
#include "data/TextLookup.h"

namespace korv::data {

namespace {
const TextSource* current = nullptr;
}

std::string TextLookup::Get(std::string_view key) {
    return current ? current->GetText(key) : std::string(key);
}

void TextLookup::Use(const TextSource* source) {
    current = source;
}

ScopedTextSource::ScopedTextSource(const TextSource& source) : previous_(current) {
    current = &source;
}

ScopedTextSource::~ScopedTextSource() {
    current = previous_;
}

}  // namespace korv::data
