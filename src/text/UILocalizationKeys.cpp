/*
 * Joins the texts of several keys into one label: Localize looks them up in order, and Format puts
 * them into _key, which serves here as the pattern and is not looked up itself.
 */
#include "text/UILocalizationKeys.h"

#include "text/LocalizationService.h"

namespace korv::text {

void UILocalizationKeys::Describe(engine::TypeBuilder& type) {
    UILocalization::Describe(type);
    type.Property("keys", &UILocalizationKeys::SetKeys);
}

void UILocalizationKeys::Localize() {
    if (!LocalizationService::IsLive() || !_textObject)
        return;
    std::vector<std::string> items;
    for (const std::string& key : keys)
        items.push_back(LocalizationService::Instance()->GetTextByKey(key));
    SetTextValue(Format(_key, items));
}

// Scans only the format, so braces inside an inserted text are not expanded. With one item "Gold",
// "{0}: {1}" gives "Gold: {1}", because index 1 is past the end.
std::string UILocalizationKeys::Format(const std::string& format, const std::vector<std::string>& items) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        std::size_t close = format.find('}', i);
        if (format[i] == '{' && close != std::string::npos && close > i + 1) {
            std::string number = format.substr(i + 1, close - i - 1);
            if (number.find_first_not_of("0123456789") == std::string::npos) {
                std::size_t index = std::stoul(number);
                if (index < items.size()) {
                    result += items[index];
                    // Jumps to the closing brace; the loop's ++i then steps past it.
                    i = close;
                    continue;
                }
            }
        }
        result += format[i];
    }
    return result;
}

std::vector<std::string> UILocalizationKeys::GetParceKeys() const {
    std::vector<std::string> found;
    for (std::size_t i = 0; i + 2 < _key.size(); ++i)
        if (_key[i] == '{' && _key[i + 1] >= '0' && _key[i + 1] <= '9' && _key[i + 2] == '}')
            found.push_back(_key.substr(i, 3));
    return found;
}

}  // namespace korv::text
