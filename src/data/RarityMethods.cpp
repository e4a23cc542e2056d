/*
 * Gives a rarity its translated name, colour, chance of being genuine, rays flag and year price
 * factor, and reads a rarity back from its member name. The answer to an unsuitable value differs
 * by method: the name and the year factor throw, the colour is black, the chance is 1, the flag is
 * false, and unreadable text is logged and becomes COMMON.
 */
#include "data/RarityMethods.h"

#include <stdexcept>

#include "data/Log.h"
#include "data/TextLookup.h"

namespace korv::data {

std::string RarityMethods::getDescription(Rarity rarity) {
    // A value without a member, such as 0, has an empty name. The check must come first, because
    // front and substr(1) below need at least one character.
    std::string_view name = EnumName(rarity);
    if (name.empty())
        throw std::invalid_argument("Rarity " + EnumToString(rarity) + " description not present");
    // "LEGENDARY" -> "Legendary", with ASCII case mapping whatever the device's language.
    std::string key = "itemRarity";
    // The first letter stays as it is and the loop lowers the rest, so MYTHIC gives
    // "itemRarityMythic".
    key += name.front();
    for (char c : name.substr(1))
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return TextLookup::Get(key);
}

Color RarityMethods::getColor(Rarity rarity) {
    switch (rarity) {
        case Rarity::COMMON:
            return {0.5f, 0.5f, 0.5f, 1.0f};
        case Rarity::UNCOMMON:
            return Color::FromRgb(0, 220, 0);
        case Rarity::RARE:
            return Color::FromRgb(0, 0, 255);
        case Rarity::EPIC:
            return Color::FromRgb(134, 0, 201);
        case Rarity::LEGENDARY:
            return Color::FromRgb(255, 140, 0);
        case Rarity::MYTHIC:
            return Color::FromRgb(0, 218, 255);
    }
    return Color::FromRgb(0, 0, 0);
}

float RarityMethods::getAuthenticProbabilityRange(Rarity rarity) {
    switch (rarity) {
        case Rarity::UNCOMMON:
        case Rarity::RARE:
            return 0.95f;
        case Rarity::EPIC:
            return 0.92f;
        case Rarity::LEGENDARY:
        case Rarity::MYTHIC:
            return 0.9f;
        // COMMON lands here together with values that name no member, so its chance is a full 1.
        default:
            return 1.0f;
    }
}

bool RarityMethods::GetRaysAnimationToBeActivated(Rarity rarity) {
    return rarity == Rarity::EPIC || rarity == Rarity::LEGENDARY || rarity == Rarity::MYTHIC;
}

float RarityMethods::GetPriceModifierForYearRarity(Rarity yearRarity) {
    switch (yearRarity) {
        case Rarity::COMMON:
            return 1.0f;
        case Rarity::UNCOMMON:
            return 2.0f;
        case Rarity::RARE:
            return 3.0f;
        case Rarity::EPIC:
            return 4.0f;
        // LEGENDARY and MYTHIC are members but have no year factor, so they throw as well; callers
        // must keep to COMMON through EPIC.
        default:
            throw std::invalid_argument("No priceModifier for rarity " + EnumToString(yearRarity));
    }
}

Rarity RarityMethods::getRarity(std::string_view text) {
    const std::string prefix = "Cannot parse rarity ";
    // Empty text logs one line and skips the parse. Text such as "epic", which differs from the
    // member name in case, logs two lines and also ends as COMMON.
    if (text.empty()) {
        Log::Error(prefix + std::string(text));
        return Rarity::COMMON;
    }
    if (auto rarity = EnumParse<Rarity>(text))
        return *rarity;
    Log::Error(prefix + "Requested value '" + std::string(text) + "' was not found.");
    Log::Error(prefix + std::string(text));
    return Rarity::COMMON;
}

}  // namespace korv::data
