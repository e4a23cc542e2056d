/*
 * Reads a Sex from its member name; unreadable text is logged and becomes M.
 */
#include "data/SexMethods.h"

#include <string>

#include "data/Log.h"

namespace korv::data {

Sex SexMethods::getSex(std::string_view text) {
    const std::string prefix = "Cannot parse sex ";
    // Empty text is logged once, without a parse; other unknown text is logged twice.
    if (text.empty()) {
        Log::Error(prefix + std::string(text));
        return Sex::M;
    }
    if (auto sex = EnumParse<Sex>(text))
        return *sex;
    Log::Error(prefix + "Requested value '" + std::string(text) + "' was not found.");
    Log::Error(prefix + std::string(text));
    return Sex::M;
}

}  // namespace korv::data
