#pragma once

#include <optional>
#include <string>
#include <utility>

namespace korv::data {

/// The localization service as the utilities see it: the language chosen for display.
class DisplayLanguageSource {
public:
    virtual ~DisplayLanguageSource() = default;
    /// The English name of the current display language ("Italian", "English", ...).
    virtual std::string CurrentLanguageName() const = 0;
};

/// The display language. The localization service installs itself here when it is made.
class DisplayLanguage {
public:
    /// True while a localization service is installed.
    static bool HasService();
    /// The current language's English name, or none without a service.
    static std::optional<std::string> CurrentName();
    /// nullptr: no localization service.
    static void Use(const DisplayLanguageSource* source);
};

/// A display language that is whatever the test sets.
class FixedDisplayLanguage final : public DisplayLanguageSource {
public:
    explicit FixedDisplayLanguage(std::string name) : name_(std::move(name)) {}
    std::string CurrentLanguageName() const override { return name_; }
    void Set(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

/// Puts a display language in place for a scope; for tests.
class ScopedDisplayLanguage {
public:
    explicit ScopedDisplayLanguage(const DisplayLanguageSource& source);
    ~ScopedDisplayLanguage();
    ScopedDisplayLanguage(const ScopedDisplayLanguage&) = delete;
    ScopedDisplayLanguage& operator=(const ScopedDisplayLanguage&) = delete;

private:
    const DisplayLanguageSource* previous_;
};

}  // namespace korv::data
