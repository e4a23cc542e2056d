/*
 * Passes the item description requests of the data layer on to TextManager, so that layer depends
 * only on its own interface.
 */
#include "text/SentenceItemDescriber.h"

#include "text/TextManager.h"

namespace korv::text {

std::string SentenceItemDescriber::BasicItemDescription(const data::Item& item) {
    return TextManager::BasicItemDescription(item);
}

std::string SentenceItemDescriber::ContextItemDescription(const data::Item& item) {
    return TextManager::ContextItemDescription(item);
}

std::string SentenceItemDescriber::PersonalityItemDescription(int personalityId) {
    return TextManager::PersonalityItemDescription(personalityId);
}

// LocalizationService installs this object's address, so it has to be a static that outlives the
// call.
SentenceItemDescriber& SentenceItemDescriber::Shared() {
    static SentenceItemDescriber describer;
    return describer;
}

}  // namespace korv::text
