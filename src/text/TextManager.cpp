/*
 * Composes the game's sentences from localized templates. A method looks up a text by key, often
 * after drawing a variant number, then fills its placeholders with numbers, names or further
 * sentences made the same way. Lookups go through GetLocalizedTextByKey, and variants mostly
 * through RandomVariant. The methods keep no state of their own, but they share the random stream
 * and the localization service. Since C++ leaves the order of function arguments and of operands
 * of + open, sentences with several draws store the earlier ones in locals first; folding these
 * into one expression could change which text each draw picks.
 */
#include "text/TextManager.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdlib>

#include "data/Item.h"
#include "data/NPC.h"
#include "data/PCReputationMethods.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "text/LocalizationService.h"
#include "text/SpeechKeys.h"

namespace korv::text {

using data::RandomStream;
using data::Utils;
using K = SpeechKeys;

namespace {

std::string Text(std::string_view key) {
    return TextManager::GetLocalizedTextByKey(key);
}

std::string Variant(const VariantFamily& family) {
    return TextManager::RandomVariant(family.stem, family.count);
}

// For numbers the player reads. Numbers inside keys go through std::to_string instead, because a
// key must not change with the display language.
std::string Number(int value) {
    return Utils::GetLocalizedStringForNumber(value);
}

// Adds no separator, so a prefix must already end with whatever stands between it and the suffix.
std::string Join(std::string_view prefix, std::string_view suffix) {
    std::string key(prefix);
    key += suffix;
    return key;
}

std::string Join(std::string_view prefix, int id) {
    return Join(prefix, std::to_string(id));
}

// Hello, Im, the name and And: the opening of a presentation and of the already-sold line.
std::string Introduction(const data::NPC& npc) {
    // Hello is drawn before Im, and And last. The result of And follows the surname without a
    // space, since it can be a bare comma.
    std::string hello = TextManager::Hello();
    std::string im = TextManager::Im();
    const auto& name = npc.Generality();
    return hello + " " + im + " " + name.Name() + " " + name.Surname() + TextManager::And();
}

std::string ItemName(const data::Item& item) {
    return TextManager::LocalizedItemName(item);
}

std::string FakeWord() {
    // The word is lowered before it is coloured, so the case change never touches the tag.
    return TextManager::ColoredText(TextManager::RED_TEXT_COLOR, TextManager::ToLower(Text(K::FAKE_WORD)));
}

}  // namespace

// An empty key and an unknown key give different marker texts, so a missing text shows up on
// screen instead of stopping the game.
std::string TextManager::GetLocalizedTextByKey(std::string_view key) {
    if (LocalizationService* service = LocalizationService::Instance())
        return service->GetTextByKey(key);
    // Only after the service is gone, at the very end of the run.
    return key.empty() ? LocalizationService::EMPTY_KEY_TEXT
                       : LocalizationService::MISSING_KEY_PREFIX + std::string(key) + "]";
}

// Each pair scans the whole text again, so a value put in by an earlier pair can hold a
// placeholder that a later pair fills. With a = "{b}" followed by b = "x", the text "{a}" becomes
// "x"; with the pairs swapped it ends as "{b}".
std::string TextManager::ReplacePlaceholders(std::string text, const std::vector<Placeholder>& pairs) {
    for (const auto& [name, value] : pairs) {
        std::string placeholder = "{" + name + "}";
        std::string replacement = value.value_or("");
        // The search resumes behind the inserted value. A value that contains its own placeholder
        // is therefore inserted once per match and cannot loop forever.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + replacement.size())) {
            text.replace(at, placeholder.size(), replacement);
        }
    }
    return text;
}

std::string TextManager::ReplacePlaceholders(std::string text, const std::string& name,
                                             const std::optional<std::string>& value) {
    return ReplacePlaceholders(std::move(text), {{name, value}});
}

std::string TextManager::ColoredText(const data::Color& color, std::string_view text) {
    return ColoredText(Utils::ColorToHex(color), text);
}

// The colour goes into the tag as given, and the text is not escaped, so tags already inside it
// stay active and can be nested.
std::string TextManager::ColoredText(std::string_view hexColor, std::string_view text) {
    return "<color=" + std::string(hexColor) + ">" + std::string(text) + "</color>";
}

std::string TextManager::SizedText(int size, std::string_view text) {
    return "<size=" + std::to_string(size) + ">" + std::string(text) + "</size>";
}

std::string TextManager::ColoredDifference(int nextValue, int previousValue, bool isPrice, bool parenthesis) {
    // Widened before subtracting: 2147483647 minus -1 is 2147483648, which an int cannot hold.
    long long d = static_cast<long long>(nextValue) - previousValue;
    // The sign is written here and Number later gets the absolute size, so a price reads sign,
    // dollar, number: next 80 and previous 100 give "- $ 20".
    std::string text = d < 0 ? "-" : "+";
    if (isPrice)
        text += " $ ";
    // The difference of two ints can pass the int range; the shown size is held at its limit.
    long long size = std::llabs(d);
    text += Number(size > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                          : static_cast<int>(size));
    text = ColoredText(d < 0 ? RED_TEXT_COLOR : GREEN_TEXT_COLOR, text);
    return parenthesis ? "(" + text + ")" : text;
}

// Works on the first code point, not the first byte, so a leading "é", two bytes in UTF-8, is
// raised whole. The rest of the text is copied byte for byte.
std::string TextManager::ToUpperCaseFirstLetter(std::string_view text) {
    if (text.empty())
        return std::string(text);
    std::int32_t at = 0;
    UChar32 first = 0;
    // Moves at past the first code point. U8_NEXT needs at least one byte to read, which is why
    // the empty text returns earlier.
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), at, static_cast<std::int32_t>(text.size()),
            first);
    // A negative value means malformed UTF-8 at the start; the text then goes back unchanged.
    if (first < 0)
        return std::string(text);
    // The raised part can be longer than the original: "ß" becomes "SS". The result is therefore
    // built anew rather than changed in place.
    std::string result = ToUpper(text.substr(0, at));
    result += text.substr(at);
    return result;
}

std::string TextManager::ToUpper(std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    std::string result;
    // A fixed locale keeps "i" turning into a plain "I"; Turkish rules would give a dotted
    // capital.
    unicode.toUpper(icu::Locale::getUS()).toUTF8String(result);
    return result;
}

std::string TextManager::ToLower(std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    std::string result;
    unicode.toLower(icu::Locale::getUS()).toUTF8String(result);
    return result;
}

std::string TextManager::ItemEstimatedValue(int estimate) {
    // Only exactly 0 counts as unknown; a negative estimate is still formatted as money.
    return estimate == 0 ? "$ ???" : Utils::GetLocalizedStringForMoney(estimate);
}

std::string TextManager::RandomVariant(std::string_view stem, int count) {
    // The upper bound of Range is exclusive, hence count + 1: a count of 4 draws 1, 2, 3 or 4. The
    // stem must have a text for each of these numbers.
    return Text(Join(stem, RandomStream::Range(1, count + 1)));
}

// The customer at the counter.

std::string TextManager::Hello() {
    return Variant(K::HELLO);
}
std::string TextManager::Im() {
    return Variant(K::IM);
}

std::string TextManager::And() {
    // Only a draw of 1 gives the text; any other number gives a comma. With a count of 4, for
    // example, one number in four leads to the word. The number never becomes part of a key.
    return RandomStream::Range(1, K::AND.count + 1) == 1 ? Text(K::AND_TEXT) : ",";
}

std::string TextManager::WhatsYourPrice() {
    return Variant(K::WHATS_YOUR_PRICE);
}

std::string TextManager::MyFirstPriceIs(int offer) {
    return ReplacePlaceholders(Variant(K::MY_FIRST_PRICE_IS), "price", Number(offer));
}

std::string TextManager::ThisIsMyFinalOffer() {
    return Variant(K::THIS_IS_MY_FINAL_OFFER);
}
std::string TextManager::WhatDoYouThink() {
    return Variant(K::WHAT_DO_YOU_THINK);
}
std::string TextManager::GetSupsanceSpeech() {
    return Variant(K::SUSPANCE);
}
std::string TextManager::OhReally() {
    return Variant(K::OH_REALLY);
}
std::string TextManager::Nice() {
    return Variant(K::NICE);
}
std::string TextManager::Bye() {
    return Variant(K::BYE);
}
std::string TextManager::ImLeaving() {
    return Variant(K::IM_LEAVING);
}

std::string TextManager::LeavingSpeech() {
    // The coin comes first, and then a variant is drawn from the chosen family alone.
    return Utils::coinToss() ? ImLeaving() : Bye();
}

std::string TextManager::ISueYou() {
    return Variant(K::I_SUE_YOU);
}
std::string TextManager::GetDealSpeech() {
    return Variant(K::DEAL);
}

std::string TextManager::GetNoDealSpeech() {
    // The sentence is drawn before the leaving words. Those are drawn even when the chosen
    // sentence has no place for them, so the number of draws does not depend on the translation.
    std::string text = Variant(K::NO_DEAL);
    return ReplacePlaceholders(std::move(text), "leavingSpeech", LeavingSpeech());
}

std::string TextManager::GetRisolutiveSpeech(bool deal) {
    return deal ? GetDealSpeech() : GetNoDealSpeech();
}

std::string TextManager::WTFRUKiddinMe() {
    return Variant(K::WTF);
}

// Takes the offer as finished text, so callers format the number first.
std::string TextManager::Propose(const std::string& myOffer) {
    return ReplacePlaceholders(Variant(K::PROPOSE), "myOffer", myOffer);
}

// An outraged customer gets an outburst and a proposal, without a draw from the counter-offer
// family. Otherwise the drawn variant decides which placeholders are filled, so the switch must
// stay in step with the placeholders used by the numbered texts in each language.
std::string TextManager::CounterOffer(int offer, int pcOffer, bool wtfAreUKiddingMe) {
    std::string offerText = Number(offer);
    if (wtfAreUKiddingMe) {
        std::string outrage = WTFRUKiddinMe();
        return outrage + " " + Propose(offerText);
    }
    // Drawn here rather than through Variant because the number is needed again in the switch.
    int variant = RandomStream::Range(1, K::COUNTER_OFFER.count + 1);
    std::string text = Text(Join(K::COUNTER_OFFER.stem, variant));
    std::string pcOfferText = Number(pcOffer);
    switch (variant) {
        // These variants get no value for yourOffer; that placeholder would stay visible if a text
        // used it.
        case 1:
        case 4:
            return ReplacePlaceholders(std::move(text), "propose", Propose(offerText));
        case 2:
            return ReplacePlaceholders(std::move(text),
                                       {{"yourOffer", pcOfferText}, {"propose", Propose(offerText)}});
        // Variant 3 gets its proposal with a capital first letter, as for one that opens a
        // sentence.
        case 3:
            return ReplacePlaceholders(
                std::move(text),
                {{"yourOffer", pcOfferText}, {"propose", ToUpperCaseFirstLetter(Propose(offerText))}});
        // The offer goes in directly, with no proposal, so these variants take one draw fewer than
        // variants 1 to 4.
        default:
            return ReplacePlaceholders(std::move(text), {{"yourOffer", pcOfferText}, {"myOffer", offerText}});
    }
}

std::string TextManager::IdentifiedAsFakeByNPC() {
    // The order of draws is sentence, threat to sue, then leaving words. Both parts are drawn
    // whether or not the sentence uses them.
    std::string text = Variant(K::IDENTIFIED_AS_FAKE);
    std::string sue = ISueYou();
    std::string leaving = LeavingSpeech();
    return ReplacePlaceholders(std::move(text), {{"iSueYou", sue}, {"leavingSpeech", leaving}});
}

std::string TextManager::IFoundThis(const std::string& itemName) {
    // Draws the sentence, then the item phrase, then the room. The item name passes through
    // ThisItem first, so it arrives inside a phrase of its own.
    std::string text = Variant(K::I_FOUND_THIS);
    std::string thisItem = ThisItem(itemName);
    std::string room = Room();
    return ReplacePlaceholders(std::move(text), {{"thisItem", thisItem}, {"room", room}});
}

std::string TextManager::ISawThis(const std::string& itemName) {
    std::string text = Variant(K::I_SAW_THIS);
    return ReplacePlaceholders(std::move(text), "that", That(itemName));
}

std::string TextManager::Room() {
    return Variant(K::ROOM);
}
std::string TextManager::AndIWantToSellIt() {
    return Variant(K::AND_I_WANT_TO_SELL_IT);
}
std::string TextManager::AndIWantToBuyIt() {
    return Variant(K::AND_I_WANT_TO_BUY_IT);
}

std::string TextManager::ThisItem(const std::string& itemName) {
    return ReplacePlaceholders(Variant(K::THIS_ITEM), "item", itemName);
}

std::string TextManager::That(const std::string& itemName) {
    return ReplacePlaceholders(Variant(K::THAT), "item", itemName);
}

std::string TextManager::IdLikeToSell(const data::Item& item) {
    // The first half is finished before the closing half is drawn. No space is added between them,
    // so the texts must bring their own.
    std::string found = IFoundThis(ItemName(item));
    return found + AndIWantToSellIt();
}

std::string TextManager::IdLikeToBuy(const data::Item& item) {
    std::string saw = ISawThis(ItemName(item));
    return saw + AndIWantToBuyIt();
}

// A customer who is neither seller nor buyer gets the empty text before anything is drawn.
std::string TextManager::PresentationSpeech(const data::NPC& npc) {
    if (npc.isSeller())
        return PresentationSpeechSeller(npc);
    if (npc.isBuyer())
        return PresentationSpeechBuyer(npc);
    return {};
}

std::string TextManager::PresentationSpeechSeller(const data::NPC& npc) {
    // The introduction takes its three draws before the item sentence takes its own.
    std::string intro = Introduction(npc);
    return intro + " " + IdLikeToSell(npc.Item());
}

std::string TextManager::PresentationSpeechBuyer(const data::NPC& npc) {
    std::string intro = Introduction(npc);
    return intro + " " + IdLikeToBuy(npc.Item());
}

// The sentence itself is fixed; only the introduction is random. For a type other than buyer or
// seller the buySell placeholder becomes empty.
std::string TextManager::AlreadySold(const data::NPC& npc) {
    std::string intro = Introduction(npc);
    return ReplacePlaceholders(
        Text(K::ALREADY_SOLD),
        {{"intro", intro}, {"buySell", NPCBuySell(npc.Type())}, {"item", ItemName(npc.Item())}});
}

std::string TextManager::AcceptedOffer(const data::NPC& npc, int offer, bool fakeAware, bool selling,
                                       int pricePaid) {
    // Stays empty for anyone but a buyer, which removes the placeholder from the sentence. A buyer
    // offering 150 for an item that cost 100 yields a green "+ $ 50" and a line break.
    std::string difference;
    if (npc.isBuyer())
        difference = "<size=70> " + ColoredDifference(offer, pricePaid, true, false) + "</size>\n";
    std::string text =
        ReplacePlaceholders(Text(K::ACCEPTED_OFFER), {{"price", Number(offer)}, {"difference", difference}});
    // At most one remark about a fake is added. An aware customer's remark comes first and does
    // not check the item; the unaware one needs both a fake item and selling to be true.
    if (fakeAware)
        text += " " + ReplacePlaceholders(Text(K::FAKE_AWARE), "fake", FakeWord());
    else if (!npc.Item().Authentic() && selling)
        text += " " + ReplacePlaceholders(Text(K::FAKE_UNAWARE), "fake", FakeWord());
    return text;
}

std::string TextManager::LetsSee() {
    return Text(K::LETS_SEE);
}
std::string TextManager::HeyThisIsFake() {
    return Text(K::THIS_IS_FAKE);
}
std::string TextManager::HeyThisIsFakePolice() {
    return Text(K::THIS_IS_FAKE_POLICE);
}
std::string TextManager::FakeCalledPolice() {
    return Text(K::FAKE_CALLED_POLICE);
}
std::string TextManager::LetsDeal() {
    return Text(K::LETS_DEAL);
}
std::string TextManager::NotInterested() {
    return Text(K::NOT_INTERESTED);
}
std::string TextManager::Later() {
    return Text(K::LATER);
}

std::string TextManager::Brainwash(int brainwashAvailable) {
    // Written in plain digits, without the grouping or culture rules that Number may apply.
    return ReplacePlaceholders(Text(K::BRAINWASH), "brainWashNum", std::to_string(brainwashAvailable));
}

std::string TextManager::BrainwashTitle() {
    return Text(K::BRAINWASH_TITLE);
}
std::string TextManager::BrainwashDescription() {
    return Text(K::BRAINWASH_DESC);
}
std::string TextManager::DealMade() {
    return Text(K::DEAL_MADE);
}

std::string TextManager::NPCBuySell(data::NPCType type) {
    switch (type) {
        case data::NPCType::BUYER:
            return Text(K::NPC_BUY);
        case data::NPCType::SELLER:
            return Text(K::NPC_SELL);
        default:
            return {};
    }
}

// Told from the player's side, so the words are the reverse of the type: a BUYER means the player
// is selling.
std::string TextManager::PCBuySellIng(data::NPCType type) {
    switch (type) {
        case data::NPCType::BUYER:
            return Text(K::PC_SELLING);
        case data::NPCType::SELLER:
            return Text(K::PC_BUYING);
        default:
            return {};
    }
}

std::string TextManager::GetBuyerSeller(data::NPCType type) {
    switch (type) {
        case data::NPCType::BUYER:
            return Text(K::BUYER);
        case data::NPCType::SELLER:
            return Text(K::SELLER);
        default:
            return {};
    }
}

// Items and the story.

std::string TextManager::LocalizedItemName(const data::Item& item) {
    // An item without a base item uses id 0, so the lookup still gets a well-formed key.
    return Text(Join(K::ITEM_NAME_PREFIX, item.BaseItem() ? item.BaseItem()->Id() : 0));
}

std::string TextManager::BasicItemDescription(const data::Item& item) {
    // The year uses std::to_string so that 1890 is not shown with a thousands separator.
    return ReplacePlaceholders(Text(K::BASIC_DESCRIPTION), {{"itemName", LocalizedItemName(item)},
                                                            {"itemYear", std::to_string(item.Dating())}});
}

std::string TextManager::ContextItemDescription(const data::Item& item) {
    // As with item names, a missing context falls back to id 0.
    int id = item.Context() ? item.Context()->Id() : 0;
    return ReplacePlaceholders(Text(K::CONTEXT_DESCRIPTION), "context",
                               Text(Join(K::ITEM_CONTEXT_PREFIX, id)));
}

std::string TextManager::PersonalityItemDescription(int personalityId) {
    // The coin picks only the surrounding sentence; the personality text is the same either way.
    std::string_view key = Utils::coinToss() ? K::PERSONALITY_BELONG : K::PERSONALITY_SIGN;
    return ReplacePlaceholders(Text(key), "personality",
                               Text(Join(K::ITEM_PERSONALITY_PREFIX, personalityId)));
}

std::string TextManager::GetEncounterNPCName(data::EncounterNPC character) {
    // The enum name completes the key, just as in TextKeyCatalogue::RecurrentCharacterKeys, so
    // renaming an entry means renaming its key in the tables. NONE has no key in that list.
    return Text(Join(K::RECURRENT_NPC_PREFIX, data::EnumToString(character)));
}

std::string TextManager::OutcomeTitle(data::EncounterOutcome outcome) {
    return Text(Join(K::OUTCOME_TITLE_PREFIX, data::EnumToString(outcome)));
}

std::string TextManager::OutcomeDescription(data::EncounterOutcome outcome) {
    return Text(Join(K::OUTCOME_DESCRIPTION_PREFIX, data::EnumToString(outcome)));
}

std::string TextManager::DialogueChoiceWithCashChange(int value, bool gain) {
    // The sign comes from gain alone, so value should be a positive amount: 50 with gain false
    // shows a minus before the money text for 50. The leading space lets the text follow a choice.
    return std::string(" [") + (gain ? "+" : "-") + Utils::GetLocalizedStringForMoney(value) + "]";
}

std::string TextManager::DialogueChoiceWithInvChange(int value, bool gain) {
    return std::string(" [") + (gain ? "+" : "-") + Number(value) + " " + Text(K::GENERIC_ITEM) + "]";
}

std::string TextManager::DialogueChoiceWithRepChange(int value) {
    // No sign is added here, unlike in the cash and inventory forms; the number goes to
    // GetReputationChangeText as it is.
    return " [" + data::PCReputationMethods::GetReputationChangeText(value) + " " + Text(K::GENERIC_REP) +
           "]";
}

std::string TextManager::DialogueChoiceWithSkillCheck(data::DialogueChoiceConditionKey conditionKey) {
    std::string_view key;
    switch (conditionKey) {
        case data::DialogueChoiceConditionKey::HAS_CHARISMA:
            key = K::CHARISMA_NAME;
            break;
        case data::DialogueChoiceConditionKey::HAS_COMPETENCE:
            key = K::COMPETENCE_NAME;
            break;
        case data::DialogueChoiceConditionKey::HAS_INSIGHT:
            key = K::INSIGHT_NAME;
            break;
        case data::DialogueChoiceConditionKey::HAS_LUCK:
            key = K::LUCK_NAME;
            break;
        default:
            // Other conditions return before the lookup, so key is set whenever it is used below.
            return "[] ";
    }
    // The translated name is raised, not the key, which must keep its case to be found. The
    // trailing space lets the text stand before a choice.
    return "[" + ToUpper(Text(key)) + "] ";
}

}  // namespace korv::text
