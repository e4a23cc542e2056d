#pragma once

#include <string>
#include <string_view>

namespace korv::data {

/// Where the records find their display texts by key. The localization layer installs its table.
class TextSource {
public:
    virtual ~TextSource() = default;
    virtual std::string GetText(std::string_view key) const = 0;
};

class TextLookup {
public:
    /// The text of the key in the display language; the key itself while no table is installed.
    static std::string Get(std::string_view key);
    /// nullptr goes back to answering the key itself.
    static void Use(const TextSource* source);
};

/// Puts a text source in place for a scope; for tests.
class ScopedTextSource {
public:
    explicit ScopedTextSource(const TextSource& source);
    ~ScopedTextSource();
    ScopedTextSource(const ScopedTextSource&) = delete;
    ScopedTextSource& operator=(const ScopedTextSource&) = delete;

private:
    const TextSource* previous_;
};

}  // namespace korv::data
