/*
 * Names the keys of the speech and item texts as compile-time constants, so that using them costs
 * no set-up. A VariantFamily stands for several numbered keys, a plain constant for one complete
 * key, and a prefix for keys completed at run time. FAMILIES and FIXED gather the first two kinds
 * for code that has to walk through them. Look-ups compare keys exactly, so a spelling changed
 * here without the same change in the tables makes the missing-key text appear.
 */
#pragma once

#include <array>
#include <string_view>

namespace korv::text {

/// A family of interchangeable texts: the keys stem + 1 to stem + count.
struct VariantFamily {
    // Only a view: it must point at text that lives for the whole run, as the string literals
    // below do.
    std::string_view stem;
    // The highest number in use, counted from 1 without gaps. Raising it requires the new numbered
    // texts in the tables; otherwise a draw can land on a missing key.
    int count;
};

/// The keys of the customer's lines at the counter, of the balloon and of the item descriptions.
/// The builders and the key check read them from here, so the two cannot drift apart.
struct SpeechKeys {
    // Expands to Hello1, Hello2, Hello3, Hello4 and Hello5; neither Hello nor Hello0 belongs to
    // the family.
    static constexpr VariantFamily HELLO{"Hello", 5};
    static constexpr VariantFamily IM{"Im", 5};
    static constexpr VariantFamily AND{"And", 2};  // 1 is a text, 2 a bare comma
    static constexpr VariantFamily WHATS_YOUR_PRICE{"WhatsYourPrice", 5};
    static constexpr VariantFamily MY_FIRST_PRICE_IS{"MyFirstPriceIs", 5};
    static constexpr VariantFamily THIS_IS_MY_FINAL_OFFER{"ThisIsMyFinalOffer", 5};
    static constexpr VariantFamily WHAT_DO_YOU_THINK{"WhatDoYouThink", 5};
    // The odd spelling is part of the key, so it can only change together with the tables.
    static constexpr VariantFamily SUSPANCE{"GetSupsanceSpeech", 5};
    static constexpr VariantFamily OH_REALLY{"OhReally", 5};
    // The shop advertisement in JournalTexts draws a Nice variant as well, so these texts have to
    // fit both places.
    static constexpr VariantFamily NICE{"Nice", 5};
    static constexpr VariantFamily COUNTER_OFFER{"CounterOffer", 5};
    static constexpr VariantFamily IDENTIFIED_AS_FAKE{"IdentifiedAsFakeByNPC", 5};
    // Counts differ between families, so a draw must take its upper bound from the family itself:
    // Bye5 is not a key of this one.
    static constexpr VariantFamily BYE{"Bye", 4};
    static constexpr VariantFamily IM_LEAVING{"ImLeaving", 6};
    static constexpr VariantFamily I_SUE_YOU{"ISueYou", 6};
    static constexpr VariantFamily DEAL{"GetDealSpeech", 6};
    static constexpr VariantFamily NO_DEAL{"GetNoDealSpeech", 6};
    static constexpr VariantFamily WTF{"WTFRUKiddinMe", 8};
    static constexpr VariantFamily PROPOSE{"Propose", 8};
    static constexpr VariantFamily I_FOUND_THIS{"IFoundThis", 15};
    static constexpr VariantFamily I_SAW_THIS{"ISawThis", 15};
    static constexpr VariantFamily ROOM{"Room", 13};
    static constexpr VariantFamily AND_I_WANT_TO_SELL_IT{"AndIWantToSellIt", 18};
    static constexpr VariantFamily AND_I_WANT_TO_BUY_IT{"AndIWantToBuyIt", 18};
    static constexpr VariantFamily THIS_ITEM{"ThisItem", 3};
    static constexpr VariantFamily THAT{"That", 3};

    // The array takes its size from the entries, so a family left out compiles without notice and
    // has to be added by hand. AND is absent because its second variant is a bare comma; its first
    // is listed in FIXED as AND_TEXT.
    static constexpr std::array FAMILIES = {
        HELLO,
        IM,
        WHATS_YOUR_PRICE,
        MY_FIRST_PRICE_IS,
        THIS_IS_MY_FINAL_OFFER,
        WHAT_DO_YOU_THINK,
        SUSPANCE,
        OH_REALLY,
        NICE,
        COUNTER_OFFER,
        IDENTIFIED_AS_FAKE,
        BYE,
        IM_LEAVING,
        I_SUE_YOU,
        DEAL,
        NO_DEAL,
        WTF,
        PROPOSE,
        I_FOUND_THIS,
        I_SAW_THIS,
        ROOM,
        AND_I_WANT_TO_SELL_IT,
        AND_I_WANT_TO_BUY_IT,
        THIS_ITEM,
        THAT,
    };

    // The first key of the AND family, named on its own so that FIXED can list it without And2.
    static constexpr std::string_view AND_TEXT = "And1";
    static constexpr std::string_view LETS_SEE = "baloonButtonLetsSee";
    static constexpr std::string_view THIS_IS_FAKE = "baloonButtonThisIsFake";
    static constexpr std::string_view THIS_IS_FAKE_POLICE = "baloonButtonThisIsFakePolice";
    static constexpr std::string_view FAKE_CALLED_POLICE = "baloonButtonFakeCalledPolice";
    static constexpr std::string_view LETS_DEAL = "baloonButtonLetsDeal";
    static constexpr std::string_view NOT_INTERESTED = "baloonButtonNotInterested";
    static constexpr std::string_view LATER = "baloonButtonLater";
    static constexpr std::string_view BRAINWASH = "baloonButtonBrainwash";
    static constexpr std::string_view BRAINWASH_TITLE = "brainwashTitle";
    static constexpr std::string_view BRAINWASH_DESC = "brainwashDesc";
    static constexpr std::string_view DEAL_MADE = "GenericUseDeal";
    // Here the number carries meaning: 1 is the buying text and 2 the selling one, so the pair
    // must not be drawn from like a family. The same holds for the next pair.
    static constexpr std::string_view NPC_BUY = "NPCBuySell1";
    static constexpr std::string_view NPC_SELL = "NPCBuySell2";
    static constexpr std::string_view PC_SELLING = "PCBuySellIng1";
    static constexpr std::string_view PC_BUYING = "PCBuySellIng2";
    static constexpr std::string_view BUYER = "baloonBuyer";
    static constexpr std::string_view SELLER = "baloonSeller";
    // The trailing 1 belongs to the complete key; no family is declared for this stem.
    static constexpr std::string_view ALREADY_SOLD = "AlreadySold1";
    static constexpr std::string_view ACCEPTED_OFFER = "AcceptedOffer1";
    // The aware and unaware texts share a stem but say opposite things, so they are two fixed keys
    // and not variants.
    static constexpr std::string_view FAKE_AWARE = "FakeAware1";
    static constexpr std::string_view FAKE_UNAWARE = "FakeAware2";
    static constexpr std::string_view FAKE_WORD = "notebookItemJobDoneFakeWord";
    static constexpr std::string_view BASIC_DESCRIPTION = "BasicItemDescription";
    static constexpr std::string_view CONTEXT_DESCRIPTION = "ContextItemDescription";
    static constexpr std::string_view PERSONALITY_BELONG = "PersonalityPrefixBelong";
    static constexpr std::string_view PERSONALITY_SIGN = "PersonalityPrefixSign";
    static constexpr std::string_view GENERIC_ITEM = "genericUseItem";
    static constexpr std::string_view GENERIC_REP = "genericUseRep";
    static constexpr std::string_view CHARISMA_NAME = "charCustCharismaName";
    static constexpr std::string_view COMPETENCE_NAME = "charCustCompetenceName";
    static constexpr std::string_view INSIGHT_NAME = "charCustInsightName";
    static constexpr std::string_view LUCK_NAME = "charCustLuckName";

    // Lists each complete key declared above, from AND_TEXT to LUCK_NAME. A new constant has to be
    // entered here as well, since nothing reports an omission. The prefixes below stay out because
    // they are not keys by themselves.
    static constexpr std::array FIXED = {
        AND_TEXT,
        LETS_SEE,
        THIS_IS_FAKE,
        THIS_IS_FAKE_POLICE,
        FAKE_CALLED_POLICE,
        LETS_DEAL,
        NOT_INTERESTED,
        LATER,
        BRAINWASH,
        BRAINWASH_TITLE,
        BRAINWASH_DESC,
        DEAL_MADE,
        NPC_BUY,
        NPC_SELL,
        PC_SELLING,
        PC_BUYING,
        BUYER,
        SELLER,
        ALREADY_SOLD,
        ACCEPTED_OFFER,
        FAKE_AWARE,
        FAKE_UNAWARE,
        FAKE_WORD,
        BASIC_DESCRIPTION,
        CONTEXT_DESCRIPTION,
        PERSONALITY_BELONG,
        PERSONALITY_SIGN,
        GENERIC_ITEM,
        GENERIC_REP,
        CHARISMA_NAME,
        COMPETENCE_NAME,
        INSIGHT_NAME,
        LUCK_NAME,
    };

    // The prefixes need an ending before they can be looked up, and neither array covers the keys
    // built from them.
    static constexpr std::string_view ITEM_NAME_PREFIX = "itemName_";
    static constexpr std::string_view ITEM_CONTEXT_PREFIX = "itemContext_";
    static constexpr std::string_view ITEM_PERSONALITY_PREFIX = "itemPersonality_";
    static constexpr std::string_view RECURRENT_NPC_PREFIX = "recurrentNPC_";
    // The two outcome prefixes lack the closing underscore of the four above, so a builder cannot
    // count on a prefix to bring its own separator.
    static constexpr std::string_view OUTCOME_TITLE_PREFIX = "EncounterOutcomeTitle";
    static constexpr std::string_view OUTCOME_DESCRIPTION_PREFIX = "EncounterOutcomeDescription";
};

}  // namespace korv::text
