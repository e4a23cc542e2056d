#include "text/TextKeyCatalogue.h"

#include "data/EncounterNPC.h"
#include "data/EncounterOutcome.h"
#include "text/SpeechKeys.h"

namespace {
using K = korv::text::SpeechKeys;
}

namespace korv::text {

std::vector<std::string> TextKeyCatalogue::SpeechKeys() {
    std::vector<std::string> keys;
    for (const auto& family : K::FAMILIES)
        for (int n = 1; n <= family.count; ++n)
            keys.push_back(std::string(family.stem) + std::to_string(n));
    for (std::string_view key : K::FIXED)
        keys.emplace_back(key);
    return keys;
}

std::vector<std::string> TextKeyCatalogue::RecurrentCharacterKeys() {
    std::vector<std::string> keys;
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

std::vector<std::string> TextKeyCatalogue::AllKeys() {
    std::vector<std::string> keys = SpeechKeys();
    for (auto& key : RecurrentCharacterKeys())
        keys.push_back(std::move(key));
    return keys;
}

}  // namespace korv::text
