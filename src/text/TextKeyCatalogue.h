#pragma once

#include <string>
#include <vector>

namespace korv::text {

/// Every key the sentence builders can ask for, made from the same constants the builders use.
/// Each area of texts adds its own list here and to AllKeys, and the key check then requires it
/// in all seven tables. Keys made from content ids (item names, contexts, personalities, shops,
/// events, articles) are checked against the content rows instead.
class TextKeyCatalogue {
public:
    /// The customer at the counter, the balloon, item descriptions and dialogue suffixes.
    static std::vector<std::string> SpeechKeys();
    /// The names of the recurrent characters.
    static std::vector<std::string> RecurrentCharacterKeys();
    /// The titles and descriptions of the story outcomes; their texts come with the story.
    static std::vector<std::string> OutcomeKeys();
    /// The keys every table must hold today.
    static std::vector<std::string> AllKeys();
};

}  // namespace korv::text
