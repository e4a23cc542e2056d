/*
 * Gives an item condition its translated name, its colour and its price factor, with one switch
 * for each property. A value outside the four members matches no case and runs on to a throw, so a
 * bad stored number surfaces as an exception and not as a plausible colour or price.
 */
#include "data/QualityMethods.h"

#include <stdexcept>

#include "data/TextLookup.h"

namespace korv::data {

namespace {

// Only builds the exception; the throw stays in the caller, where it visibly ends the path after
// the switch.
std::invalid_argument NotPresent(Quality quality, const char* what) {
    return std::invalid_argument("Quality " + EnumToString(quality) + " " + what + " not present");
}

}  // namespace

std::string QualityMethods::getDescription(Quality quality) {
    switch (quality) {
        case Quality::TERRIBLE:
            return TextLookup::Get("itemConditionTerrible");
        case Quality::BAD:
            return TextLookup::Get("itemConditionBad");
        case Quality::GOOD:
            return TextLookup::Get("itemConditionGood");
        case Quality::VERY_GOOD:
            return TextLookup::Get("itemConditionVGood");
    }
    throw NotPresent(quality, "description");
}

Color QualityMethods::getColor(Quality quality) {
    switch (quality) {
        case Quality::TERRIBLE:
            return Color::FromRgb(255, 0, 0);
        case Quality::BAD:
            return Color::FromRgb(165, 50, 24);
        case Quality::GOOD:
            return Color::FromRgb(36, 143, 41);
        case Quality::VERY_GOOD:
            return Color::FromRgb(44, 134, 223);
    }
    throw NotPresent(quality, "color");
}

// GOOD is the neutral condition. A price of 200 becomes about 60 for TERRIBLE, 120 for BAD, 200
// for GOOD and 240 for VERY_GOOD.
float QualityMethods::getPriceModifier(Quality quality) {
    switch (quality) {
        case Quality::TERRIBLE:
            return 0.3f;
        case Quality::BAD:
            return 0.6f;
        case Quality::GOOD:
            return 1.0f;
        case Quality::VERY_GOOD:
            return 1.2f;
    }
    throw NotPresent(quality, "priceModifier");
}

}  // namespace korv::data
