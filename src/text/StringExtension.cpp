/*
 * Turns two-character line-break marks into real line breaks, and fetches texts by key through the
 * shared localization service.
 */
#include "text/StringExtension.h"

#include "text/LocalizationService.h"

namespace korv::text {

std::string StringExtension::ParceNewLine(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is copied.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string StringExtension::Translate(std::string_view key) {
    return LocalizationService::Instance()->GetTextByKey(key);
}

}  // namespace korv::text
