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
    /// The journal, the auctions, the start-of-day messages, the notebook and the names they show.
    static std::vector<std::string> JournalKeys();
    /// The windows, the scanner, the item sheet, the menus, the platform services and the credits.
    static std::vector<std::string> WindowKeys();
    /// The keys every table must hold today.
    static std::vector<std::string> AllKeys();
};

}  // namespace korv::text
