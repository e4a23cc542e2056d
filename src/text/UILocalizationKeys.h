#pragma once

#include <string>
#include <vector>

#include "text/UILocalization.h"

namespace korv::text {

/// A label made of several texts: its key is a format with numbered items ({0}, {1}, ...)
/// filled, in order, by the texts of `Keys`.
class UILocalizationKeys : public UILocalization {
public:
    static constexpr std::string_view TYPE_NAME = "UILocalizationKeys";
    static void Describe(engine::TypeBuilder& type);

    const std::vector<std::string>& Keys() const { return keys; }
    void SetKeys(std::vector<std::string> v) { keys = std::move(v); }

    void Localize() override;
    /// The format with each {n} replaced by item n; an item without a text stays as written.
    static std::string Format(const std::string& format, const std::vector<std::string>& items);
    /// The numbered items the format names, in order of appearance (a development helper).
    std::vector<std::string> GetParceKeys() const;

private:
    std::vector<std::string> keys;
};

}  // namespace korv::text
