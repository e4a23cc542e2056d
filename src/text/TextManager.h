#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Color.h"
#include "data/DialogueChoiceConditionKey.h"
#include "data/EncounterNPC.h"
#include "data/EncounterOutcome.h"
#include "data/NPCType.h"
#include "text/JournalTexts.h"
#include "text/WindowTexts.h"

namespace korv::data {
class Item;
class NPC;
}  // namespace korv::data

namespace korv::text {

/// Builds every sentence the player reads: texts by key in the current language, random variants
/// drawn from the shared stream (the number and order of draws is part of the game), named
/// placeholders, colour and size tags, numbers and money in the display language's culture.
class TextManager : public JournalTexts, public WindowTexts {
public:
    static constexpr data::Color GREEN_TEXT_COLOR = data::Color::FromRgb(36, 143, 41);
    static constexpr data::Color RED_TEXT_COLOR = data::Color::FromRgb(198, 59, 39);
    static constexpr data::Color BLACK_TEXT_COLOR = data::Color::FromRgb(0, 0, 0);
    static constexpr data::Color TUTORIAL_BLUE_COLOR = data::Color::FromRgb(60, 100, 255);
    static constexpr data::Color EMP_TEXT_COLOR = data::Color::FromRgb(166, 120, 178);
    static constexpr data::Color SHOP_TEXT_COLOR = data::Color::FromRgb(32, 167, 223);
    static constexpr data::Color INVENTORY_TEXT_COLOR = data::Color::FromRgb(253, 204, 55);
    static constexpr data::Color RECURRENT_TEXT_COLOR = data::Color::FromRgb(255, 142, 0);

    /// A placeholder's name and its value; none counts as the empty text.
    using Placeholder = std::pair<std::string, std::optional<std::string>>;

    // The shared mechanics.

    static std::string GetLocalizedTextByKey(std::string_view key);
    /// Replaces every "{name}" of each pair, in the pairs' order, literally; unnamed placeholders stay.
    static std::string ReplacePlaceholders(std::string text, const std::vector<Placeholder>& pairs);
    static std::string ReplacePlaceholders(std::string text, const std::string& name,
                                           const std::optional<std::string>& value);
    static std::string ColoredText(const data::Color& color, std::string_view text);
    static std::string ColoredText(std::string_view hexColor, std::string_view text);
    static std::string SizedText(int size, std::string_view text);
    /// The signed difference next - previous, red below 0 and green otherwise ("+0" is green);
    /// " $ " before the number for a price, parentheses outside the colour tag when asked.
    static std::string ColoredDifference(int nextValue, int previousValue, bool isPrice, bool parenthesis);
    static std::string ToUpperCaseFirstLetter(std::string_view text);
    /// "$ ???" for an estimate of 0, else the money text.
    static std::string ItemEstimatedValue(int estimate);
    /// The text of stem + n, n drawn from 1 to count.
    static std::string RandomVariant(std::string_view stem, int count);

    // The customer at the counter.

    static std::string Hello();
    static std::string Im();
    static std::string And();
    static std::string WhatsYourPrice();
    static std::string MyFirstPriceIs(int offer);
    static std::string ThisIsMyFinalOffer();
    static std::string WhatDoYouThink();
    static std::string GetSupsanceSpeech();
    static std::string OhReally();
    static std::string Nice();
    static std::string Bye();
    static std::string ImLeaving();
    /// A coin: at or below 0.5 an ImLeaving variant, else a Bye variant.
    static std::string LeavingSpeech();
    static std::string ISueYou();
    static std::string GetDealSpeech();
    static std::string GetNoDealSpeech();
    static std::string GetRisolutiveSpeech(bool deal);
    static std::string WTFRUKiddinMe();
    static std::string Propose(const std::string& myOffer);
    static std::string CounterOffer(int offer, int pcOffer, bool wtfAreUKiddingMe);
    static std::string IdentifiedAsFakeByNPC();
    static std::string IFoundThis(const std::string& itemName);
    static std::string ISawThis(const std::string& itemName);
    static std::string Room();
    static std::string AndIWantToSellIt();
    static std::string AndIWantToBuyIt();
    static std::string ThisItem(const std::string& itemName);
    static std::string That(const std::string& itemName);
    static std::string IdLikeToSell(const data::Item& item);
    static std::string IdLikeToBuy(const data::Item& item);

    /// The opening sentence of a buyer or a seller; empty for any other customer.
    static std::string PresentationSpeech(const data::NPC& npc);
    static std::string PresentationSpeechSeller(const data::NPC& npc);
    static std::string PresentationSpeechBuyer(const data::NPC& npc);
    static std::string AlreadySold(const data::NPC& npc);
    /// The customer's words on accepting. pricePaid is what the shop paid for the item a buyer wants;
    /// only a buyer's line shows the difference to it.
    static std::string AcceptedOffer(const data::NPC& npc, int offer, bool fakeAware, bool selling,
                                     int pricePaid);

    static std::string LetsSee();
    static std::string HeyThisIsFake();
    static std::string HeyThisIsFakePolice();
    static std::string FakeCalledPolice();
    static std::string LetsDeal();
    static std::string NotInterested();
    static std::string Later();
    static std::string Brainwash(int brainwashAvailable);
    static std::string BrainwashTitle();
    static std::string BrainwashDescription();
    static std::string DealMade();
    /// Empty for a customer type other than buyer or seller.
    static std::string NPCBuySell(data::NPCType type);
    static std::string PCBuySellIng(data::NPCType type);
    static std::string GetBuyerSeller(data::NPCType type);

    // Items and the story.

    static std::string LocalizedItemName(const data::Item& item);
    static std::string BasicItemDescription(const data::Item& item);
    static std::string ContextItemDescription(const data::Item& item);
    static std::string PersonalityItemDescription(int personalityId);
    static std::string GetEncounterNPCName(data::EncounterNPC character);
    static std::string OutcomeTitle(data::EncounterOutcome outcome);
    static std::string OutcomeDescription(data::EncounterOutcome outcome);
    static std::string DialogueChoiceWithCashChange(int value, bool gain);
    static std::string DialogueChoiceWithInvChange(int value, bool gain);
    static std::string DialogueChoiceWithRepChange(int value);
    static std::string DialogueChoiceWithSkillCheck(data::DialogueChoiceConditionKey conditionKey);

    /// Upper and lower case by the en-US rules, whatever the language shown.
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
};

}  // namespace korv::text
