/*
 * Lists the text keys that are built from constants and enum names, so that tables of texts can be
 * checked against them. Each area method composes its keys from a prefix or stem plus a number, an
 * enum entry's name or a description, and AllKeys joins the five lists. Nothing is cached: a call
 * builds its list anew.
 */
#include "text/TextKeyCatalogue.h"

#include "data/EncounterNPC.h"
#include "data/EncounterOutcome.h"
#include "data/PCLevelMethods.h"
#include "data/PCReputationMethods.h"
#include "text/JournalKeys.h"
#include "text/SpeechKeys.h"
#include "text/WindowKeys.h"

namespace {
using K = korv::text::SpeechKeys;
}

namespace korv::text {

std::vector<std::string> TextKeyCatalogue::SpeechKeys() {
    std::vector<std::string> keys;
    // Numbers start at 1 and include count, matching the draw in TextManager::RandomVariant; a
    // count of 3 gives stem1, stem2 and stem3.
    for (const auto& family : K::FAMILIES)
        for (int n = 1; n <= family.count; ++n)
            keys.push_back(std::string(family.stem) + std::to_string(n));
    for (std::string_view key : K::FIXED)
        keys.emplace_back(key);
    return keys;
}

std::vector<std::string> TextKeyCatalogue::RecurrentCharacterKeys() {
    std::vector<std::string> keys;
    // NONE stands for no character, so no text is required for it.
    for (const auto& entry : data::EnumEntries<data::EncounterNPC>())
        if (entry.value != data::EncounterNPC::NONE)
            keys.push_back(std::string(K::RECURRENT_NPC_PREFIX) + std::string(entry.name));
    return keys;
}

std::vector<std::string> TextKeyCatalogue::OutcomeKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : data::EnumEntries<data::EncounterOutcome>()) {
        keys.push_back(std::string(K::OUTCOME_TITLE_PREFIX) + std::string(entry.name));
        keys.push_back(std::string(K::OUTCOME_DESCRIPTION_PREFIX) + std::string(entry.name));
    }
    return keys;
}

// The description is part of the key for levels and reputations, so rewording one also renames its
// key. The type is written text::JournalKeys because the bare name finds this method here.
std::vector<std::string> TextKeyCatalogue::JournalKeys() {
    using J = text::JournalKeys;
    std::vector<std::string> keys(J::FIXED.begin(), J::FIXED.end());
    keys.insert(keys.end(), J::NAMES.begin(), J::NAMES.end());
    for (const auto& entry : data::EnumEntries<data::PCLevel>())
        keys.push_back(std::string(J::LEVEL_PREFIX) + data::PCLevelMethods::GetDescription(entry.value));
    for (const auto& entry : data::EnumEntries<data::PCReputation>())
        keys.push_back(std::string(J::REPUTATION_PREFIX) +
                       data::PCReputationMethods::GetDescription(entry.value));
    return keys;
}

std::vector<std::string> TextKeyCatalogue::WindowKeys() {
    using W = text::WindowKeys;
    std::vector<std::string> keys(W::FIXED.begin(), W::FIXED.end());
    keys.insert(keys.end(), W::RARITY_NAMES.begin(), W::RARITY_NAMES.end());
    keys.insert(keys.end(), W::CONDITION_NAMES.begin(), W::CONDITION_NAMES.end());
    return keys;
}

std::vector<std::string> TextKeyCatalogue::AllKeys() {
    std::vector<std::string> keys = SpeechKeys();
    // The lists follow in this order, and duplicates are kept. Each call returns a temporary
    // vector that lives until its inner loop ends, so its strings can be moved out.
    for (auto* area : {&RecurrentCharacterKeys, &OutcomeKeys, &JournalKeys, &WindowKeys})
        for (auto& key : area())
            keys.push_back(std::move(key));
    return keys;
}

}  // namespace korv::text
