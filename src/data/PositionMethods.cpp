/*
 * Reads a district from its member name and gives a district its translated name. Bad input yields
 * a substitute instead of an exception from this code: SUBURB for unreadable text, "ERROR" for a
 * value outside the enum.
 */
#include "data/PositionMethods.h"

#include "data/Log.h"
#include "data/TextLookup.h"

namespace korv::data {

Position PositionMethods::getPosition(std::string_view text) {
    const std::string prefix = "Cannot parse position ";
    // Empty text skips the parse and logs just the prefix; other unknown text logs two lines
    // below, the reason and then the short form.
    if (text.empty()) {
        Log::Error(prefix + std::string(text));
        return Position::SUBURB;
    }
    if (auto position = EnumParse<Position>(text))
        return *position;
    Log::Error(prefix + "Requested value '" + std::string(text) + "' was not found.");
    Log::Error(prefix + std::string(text));
    return Position::SUBURB;
}

std::string PositionMethods::GetLocalizedDescription(Position position) {
    switch (position) {
        case Position::SUBURB:
            return TextLookup::Get("shopPositionSuburbs");
        case Position::COMMERCIAL_DISTRICT:
            return TextLookup::Get("shopPositionCommercial");
        case Position::DOWNTOWN:
            return TextLookup::Get("shopPositionDowntown");
        case Position::MAIN_STREET:
            return TextLookup::Get("shopPositionMainStreet");
    }
    // Reached only by a value that matches none of the four cases.
    return "ERROR";
}

}  // namespace korv::data
