/*
 * Holds text keys as compile-time string views, in three kinds. Whole keys with a constant of
 * their own are gathered again in FIXED, further whole keys stand directly in NAMES, and constants
 * ending in _PREFIX hold only the beginning of a key. Code that needs one text takes its constant,
 * while code that needs the complete set of whole keys has to walk both arrays and treat the
 * prefixes separately. A constant's name often shortens or reorders the words of its key, so go by
 * the string and not by the name.
 */
#pragma once

#include <array>
#include <string_view>

namespace korv::text {

/// The keys of the journal, the auctions, the start-of-day messages and the notebook. The builders
/// and the key check read them from here, so the two cannot drift apart.
struct JournalKeys {
    // Each of these nine keys is a profession's key from NAMES with "Job" added:
    // "genericUseEmpAnalyst" there, "genericUseEmpAnalystJob" here. Both lists keep the same order
    // of professions, and a new profession needs an entry in each.
    static constexpr std::string_view EMP_ANALYST_JOB = "genericUseEmpAnalystJob";
    static constexpr std::string_view EMP_CLERK_JOB = "genericUseEmpClerkJob";
    static constexpr std::string_view EMP_LUCKY_GUY_JOB = "genericUseEmpLuckyGuyJob";
    static constexpr std::string_view EMP_PROFILER_JOB = "genericUseEmpProfilerJob";
    static constexpr std::string_view EMP_EXPERT_JOB = "genericUseEmpExpertJob";
    static constexpr std::string_view EMP_RESTORER_JOB = "genericUseEmpRestorerJob";
    static constexpr std::string_view EMP_BRAINWASHER_JOB = "genericUseEmpBrainwasherJob";
    static constexpr std::string_view EMP_FORGER_JOB = "genericUseEmpForgerJob";
    static constexpr std::string_view EMP_ADVERTISER_JOB = "genericUseEmpAdvertiserJob";

    // All keys of this group start with "eventEffect", up to EFFECT_WORSE.
    static constexpr std::string_view EFFECT_WON = "eventEffectWon";
    static constexpr std::string_view EFFECT_LOST = "eventEffectLost";
    static constexpr std::string_view EFFECT_LAST = "eventEffectLast";
    static constexpr std::string_view EFFECT_VALUABLE = "eventEffectValuable";
    // The four WIN_LOSE keys each cover both directions; winning and losing have no separate key
    // per subject, only the general EFFECT_WON and EFFECT_LOST.
    static constexpr std::string_view EFFECT_WIN_LOSE_ITEM = "eventEffectWinLoseItem";
    static constexpr std::string_view EFFECT_WIN_LOSE_CASH = "eventEffectWinLoseCash";
    static constexpr std::string_view EFFECT_WIN_LOSE_EMP = "eventEffectWinLoseEmp";
    static constexpr std::string_view EFFECT_WIN_LOSE_SKILL = "eventEffectWinLoseSkill";
    static constexpr std::string_view EFFECT_MOD_ITEM_PRICE = "eventEffectModItemPrice";
    static constexpr std::string_view EFFECT_MOD_QUEUE = "eventEffectModQueue";
    static constexpr std::string_view EFFECT_MOD_WEEKLY_COSTS = "eventEffectModWeeklyCosts";
    static constexpr std::string_view EFFECT_MOD_FAKE = "eventEffectModFake";
    static constexpr std::string_view EFFECT_CHANGE_REP = "eventEffectChangeRep";
    // The string says "ChangeItemQuality" where the constant drops "Item", so a search for one
    // spelling does not find the other.
    static constexpr std::string_view EFFECT_CHANGE_QUALITY = "eventEffectChangeItemQuality";
    // This key is the one above with "All" added. Compare whole keys here, as a test by beginning
    // would take one for the other.
    static constexpr std::string_view EFFECT_CHANGE_QUALITY_ALL = "eventEffectChangeItemQualityAll";
    // From here the group runs in opposite pairs: more and less, increased and decreased, better
    // and worse.
    static constexpr std::string_view EFFECT_MORE = "eventEffectMore";
    static constexpr std::string_view EFFECT_LESS = "eventEffectLess";
    static constexpr std::string_view EFFECT_INCREASED = "eventEffectIncreased";
    static constexpr std::string_view EFFECT_DECREASED = "eventEffectDecreased";
    static constexpr std::string_view EFFECT_BETTER = "eventEffectBetter";
    static constexpr std::string_view EFFECT_WORSE = "eventEffectWorse";

    // "startDayAdEmp" is a whole key and also the beginning of the six that follow, so it must not
    // be treated as a prefix constant.
    static constexpr std::string_view AD_EMP = "startDayAdEmp";
    static constexpr std::string_view AD_EMP_DESCRIPTION = "startDayAdEmpDescription";
    static constexpr std::string_view AD_EMP_HIRE = "startDayAdEmpHire";
    static constexpr std::string_view AD_EMP_JUST_HIRED = "startDayAdEmpJustHired";
    static constexpr std::string_view AD_EMP_ALREADY_HAVE = "startDayAdEmpAlreadyHave";
    // The last two keys of this group are separate refusals: "NoMoreEmp" here and
    // "NoWorkingPositions" below. The constants shorten both.
    static constexpr std::string_view AD_EMP_NO_MORE = "startDayAdEmpNoMoreEmp";
    static constexpr std::string_view AD_EMP_NO_POSITIONS = "startDayAdEmpNoWorkingPositions";

    // Unlike AD_EMP, this group has no bare "startDayAdShop" key; its title carries the word
    // "Title".
    static constexpr std::string_view AD_SHOP_TITLE = "startDayAdShopTitle";
    static constexpr std::string_view AD_SHOP_DESCRIPTION = "startDayAdShopDescription";
    static constexpr std::string_view AD_SHOP_RENT = "startDayAdShopRent";
    static constexpr std::string_view AD_SHOP_JUST_MOVED = "startDayAdShopJustMoved";
    static constexpr std::string_view AD_SHOP_NO_SPACE = "startDayAdShopNoInvSpace";

    // Again a whole key that also begins the others of its group. The cash variant has a title and
    // a description of its own.
    static constexpr std::string_view FREE_GIFT = "startDayAdFreeGift";
    static constexpr std::string_view FREE_GIFT_DESCRIPTION = "startDayAdFreeGiftDescription";
    static constexpr std::string_view FREE_GIFT_CASH_TITLE = "startDayAdFreeGiftCashTitle";
    // This string really ends in "Desc", while FREE_GIFT_DESCRIPTION ends in "Description". The
    // ending cannot be derived from a rule, so copy it exactly.
    static constexpr std::string_view FREE_GIFT_CASH_DESC = "startDayAdFreeGiftCashDesc";

    // The auction keys have two stems: "startDayAdAuction" up to AUCTION_LIMIT, and
    // "startDayAuction" from AUCTION_WANT_TO_SELL_DESC to AUCTION_SURE_TO_EXIT_DESC. The constants
    // all begin with AUCTION_ and do not show which stem applies.
    static constexpr std::string_view AUCTION_TO_BUY = "startDayAdAuctionToBuy";
    static constexpr std::string_view AUCTION_TO_SELL = "startDayAdAuctionToSell";
    static constexpr std::string_view AUCTION_TO_BUY_STORAGE = "startDayAdAuctionToBuyStorage";
    static constexpr std::string_view AUCTION_JOIN = "startDayAdAuctionJoin";
    static constexpr std::string_view AUCTION_SELL = "startDayAdAuctionSell";
    // In the auction group a constant ending in _DESC stands for a string ending in "Description".
    static constexpr std::string_view AUCTION_TO_BUY_DESC = "startDayAdAuctionToBuyDescription";
    static constexpr std::string_view AUCTION_TO_BUY_STORAGE_DESC =
        "startDayAdAuctionToBuyStorageDescription";
    // The string continues "AuctionToBuy", so this key belongs to the buying side although the
    // constant does not say so.
    static constexpr std::string_view AUCTION_ENOUGH_SPACE = "startDayAdAuctionToBuyEnoughSpace";
    static constexpr std::string_view AUCTION_TO_SELL_DESC = "startDayAdAuctionToSellDescription";
    // The words are turned round here: the string ends in "DescriptionLimit", not in
    // "LimitDescription".
    static constexpr std::string_view AUCTION_LIMIT = "startDayAdAuctionDescriptionLimit";
    static constexpr std::string_view AUCTION_WANT_TO_SELL_DESC =
        "startDayAuctionWantToSellThisItemDescription";
    static constexpr std::string_view AUCTION_WANT_TO_QUIT_DESC = "startDayAuctionWantToQuitDescription";
    static constexpr std::string_view AUCTION_SOLD_DESC = "startDayAuctionItemSoldOnAuctionDescription";
    static constexpr std::string_view AUCTION_SELL_RESULT_TITLE = "startDayAuctionSellResultTitle";
    // The result has one shared title and two descriptions, so whoever builds the message has to
    // choose between this key and the fake one below.
    static constexpr std::string_view AUCTION_SELL_RESULT_AUTHENTIC =
        "startDayAuctionSellResultDescriptionAuthentic";
    static constexpr std::string_view AUCTION_SELL_RESULT_FAKE = "startDayAuctionSellResultDescriptionFake";
    static constexpr std::string_view AUCTION_BID = "startDayAuctionBid";
    static constexpr std::string_view AUCTION_BIDDER = "startDayAuctionBidder";
    static constexpr std::string_view AUCTION_ENDED_TITLE = "startDayAuctionEndedTitle";
    static constexpr std::string_view AUCTION_ENDED_DESC = "startDayAuctionEndedDescription";
    static constexpr std::string_view AUCTION_SURE_TO_EXIT_DESC = "startDayAuctionSureToExitDescription";
    // The one key in this block without an auction stem; its string begins with "charCust".
    static constexpr std::string_view START = "charCustStart";

    // "notebookItemJobDone" is a whole key and the beginning of the other JOB_DONE keys, so only
    // an exact comparison tells them apart.
    static constexpr std::string_view JOB_DONE = "notebookItemJobDone";
    static constexpr std::string_view JOB_DONE_DESC = "notebookItemJobDoneDesc";
    static constexpr std::string_view JOB_DONE_TREASURE = "notebookItemJobDoneTreasureFound";
    static constexpr std::string_view JOB_DONE_FAKE = "notebookItemJobDoneFake";
    static constexpr std::string_view JOB_DONE_AUTHENTIC = "notebookItemJobDoneAuthentic";
    // Not a short form of the key above: "AuthWord" and "Authentic" are two different texts.
    static constexpr std::string_view JOB_DONE_AUTH_WORD = "notebookItemJobDoneAuthWord";
    static constexpr std::string_view JOB_DONE_NEW_PRICE = "notebookItemJobDoneNewEstPrice";
    static constexpr std::string_view JOB_DONE_UNKNOWN = "notebookItemJobDoneUnkownWord";
    // Created and failed are two outcomes with a key each, both distinct from JOB_DONE_FAKE, whose
    // string is the beginning of theirs.
    static constexpr std::string_view JOB_DONE_FAKE_CREATED = "notebookItemJobDoneFakeCreated";
    static constexpr std::string_view JOB_DONE_FAKE_FAILED = "notebookItemJobDoneFakeFailed";
    static constexpr std::string_view JOB_TAKEN = "notebookItemJobTaken";
    static constexpr std::string_view JOB_TAKEN_DESC = "notebookItemJobTakenDesc";
    // These two strings start with a capital letter and have no "notebook" stem, as do the two
    // NEXT_LEVEL keys further down. Case matters when string views are compared.
    static constexpr std::string_view PRE_FAIL_TITLE = "PreFailHelpTitle";
    static constexpr std::string_view PRE_FAIL_DESC = "PreFailHelpDescription";

    // Only five of the nine professions have an effect key: the analyst, clerk, lucky guy and
    // profiler have none. Code that goes through all professions must handle those four without a
    // lookup here.
    static constexpr std::string_view EMP_ADVERTISER_EFFECT = "notebookEmpAdvertiserEffect";
    static constexpr std::string_view EMP_EXPERT_EFFECT = "notebookEmpExpertEffect";
    static constexpr std::string_view EMP_RESTORER_EFFECT = "notebookEmpRestorerEffect";
    static constexpr std::string_view EMP_BRAINWASHER_EFFECT = "notebookEmpBrainwasherEffect";
    static constexpr std::string_view EMP_FORGER_EFFECT = "notebookEmpForgerEffect";
    static constexpr std::string_view EMP_STOP_TASK = "notebookEmpStopTask";
    static constexpr std::string_view EMP_FIRE = "notebookEmpFire";
    // The string has "USure" where the constant has SURE. This key and the next are the questions
    // that go with EMP_STOP_TASK and EMP_FIRE.
    static constexpr std::string_view EMP_SURE_STOP_TASK = "notebookEmpUSureStopTask";
    static constexpr std::string_view EMP_SURE_FIRE = "notebookEmpUSureFire";
    static constexpr std::string_view EMP_NO_EMP = "notebookEmpNoEmp";
    static constexpr std::string_view EMP_ON_TASK = "notebookEmpOnTask";

    static constexpr std::string_view TASK_REQUESTED = "notebookItemTaskRequested";
    // A forge request has its own description but no title key of its own; the only requested
    // title in this group is TASK_REQUESTED.
    static constexpr std::string_view FORGE_REQUESTED_DESC = "notebookItemForgeRequestedDesc";
    static constexpr std::string_view TASK_REQUESTED_DESC = "notebookItemTaskRequestedDesc";
    static constexpr std::string_view TASK_BEGIN = "notebookItemTaskBegin";
    static constexpr std::string_view ITEM_UNDER_TASK = "notebookItemUnderTask";
    // One key per kind of work in progress: estimating, repairing and forging.
    static constexpr std::string_view TASK_ESTIMATING = "notebookItemEstimating";
    static constexpr std::string_view TASK_REPAIRING = "notebookItemRepairing";
    static constexpr std::string_view TASK_FORGING = "notebookItemForging";
    static constexpr std::string_view NO_ITEMS = "notebookItemNoItems";
    static constexpr std::string_view TRASH = "notebookItemTrash";
    static constexpr std::string_view TRASH_DESC = "notebookItemTrashDesc";

    // The string ends in "Desc" although the constant does not, and the list has no title key
    // beside it.
    static constexpr std::string_view SHOP_DETAILS = "notebookShopDetailsDesc";
    static constexpr std::string_view NO_EVENTS = "notebookWorldDetailsNoEvents";

    // This string is LEVEL_PREFIX followed by "TopLevel". It is a fixed key all the same, so code
    // that collects keys by that prefix meets it among the levels.
    static constexpr std::string_view TOP_LEVEL = "notebookPcLevelTopLevel";
    static constexpr std::string_view ONLY_MORNING = "notebookPcSkillOnlyMorning";
    // The skill keys of this group start with "notebookPcSkill"; the skills' names in NAMES start
    // with "pcSkill", so the two sets do not share a beginning.
    static constexpr std::string_view PLUS_ONE = "notebookPcSkillPlusOne";
    static constexpr std::string_view INCREMENT_EXECUTED = "notebookPcSkillIncrementExecuted";
    static constexpr std::string_view MAX_LEVEL = "notebookPcSkillMaxLevel";
    // "notebookPcSkillIncrement" also begins INCREMENT_EXECUTED and INCREMENT_DESC, so compare it
    // whole.
    static constexpr std::string_view INCREMENT = "notebookPcSkillIncrement";
    static constexpr std::string_view INCREMENT_DESC = "notebookPcSkillIncrementDesc";
    // "PC" is in capitals in this string, while the neighbouring keys write "Pc".
    static constexpr std::string_view NO_STORY = "notebookPCStoryNoStory";
    static constexpr std::string_view NEXT_LEVEL_TITLE = "NextLevelReachedTitle";
    static constexpr std::string_view NEXT_LEVEL_DESC = "NextLevelReachedDescription";

    // Holds every constant declared above, in the same order, and its size is deduced from the
    // list. A new constant does not get in by itself: without a line here, code walking this array
    // never sees it. The constants have to be declared before the array, because the initializer
    // of a static member sees only earlier members. The _PREFIX constants stay out, as they are
    // not whole keys.
    static constexpr std::array FIXED = {
        EMP_ANALYST_JOB,
        EMP_CLERK_JOB,
        EMP_LUCKY_GUY_JOB,
        EMP_PROFILER_JOB,
        EMP_EXPERT_JOB,
        EMP_RESTORER_JOB,
        EMP_BRAINWASHER_JOB,
        EMP_FORGER_JOB,
        EMP_ADVERTISER_JOB,
        EFFECT_WON,
        EFFECT_LOST,
        EFFECT_LAST,
        EFFECT_VALUABLE,
        EFFECT_WIN_LOSE_ITEM,
        EFFECT_WIN_LOSE_CASH,
        EFFECT_WIN_LOSE_EMP,
        EFFECT_WIN_LOSE_SKILL,
        EFFECT_MOD_ITEM_PRICE,
        EFFECT_MOD_QUEUE,
        EFFECT_MOD_WEEKLY_COSTS,
        EFFECT_MOD_FAKE,
        EFFECT_CHANGE_REP,
        EFFECT_CHANGE_QUALITY,
        EFFECT_CHANGE_QUALITY_ALL,
        EFFECT_MORE,
        EFFECT_LESS,
        EFFECT_INCREASED,
        EFFECT_DECREASED,
        EFFECT_BETTER,
        EFFECT_WORSE,
        AD_EMP,
        AD_EMP_DESCRIPTION,
        AD_EMP_HIRE,
        AD_EMP_JUST_HIRED,
        AD_EMP_ALREADY_HAVE,
        AD_EMP_NO_MORE,
        AD_EMP_NO_POSITIONS,
        AD_SHOP_TITLE,
        AD_SHOP_DESCRIPTION,
        AD_SHOP_RENT,
        AD_SHOP_JUST_MOVED,
        AD_SHOP_NO_SPACE,
        FREE_GIFT,
        FREE_GIFT_DESCRIPTION,
        FREE_GIFT_CASH_TITLE,
        FREE_GIFT_CASH_DESC,
        AUCTION_TO_BUY,
        AUCTION_TO_SELL,
        AUCTION_TO_BUY_STORAGE,
        AUCTION_JOIN,
        AUCTION_SELL,
        AUCTION_TO_BUY_DESC,
        AUCTION_TO_BUY_STORAGE_DESC,
        AUCTION_ENOUGH_SPACE,
        AUCTION_TO_SELL_DESC,
        AUCTION_LIMIT,
        AUCTION_WANT_TO_SELL_DESC,
        AUCTION_WANT_TO_QUIT_DESC,
        AUCTION_SOLD_DESC,
        AUCTION_SELL_RESULT_TITLE,
        AUCTION_SELL_RESULT_AUTHENTIC,
        AUCTION_SELL_RESULT_FAKE,
        AUCTION_BID,
        AUCTION_BIDDER,
        AUCTION_ENDED_TITLE,
        AUCTION_ENDED_DESC,
        AUCTION_SURE_TO_EXIT_DESC,
        START,
        JOB_DONE,
        JOB_DONE_DESC,
        JOB_DONE_TREASURE,
        JOB_DONE_FAKE,
        JOB_DONE_AUTHENTIC,
        JOB_DONE_AUTH_WORD,
        JOB_DONE_NEW_PRICE,
        JOB_DONE_UNKNOWN,
        JOB_DONE_FAKE_CREATED,
        JOB_DONE_FAKE_FAILED,
        JOB_TAKEN,
        JOB_TAKEN_DESC,
        PRE_FAIL_TITLE,
        PRE_FAIL_DESC,
        EMP_ADVERTISER_EFFECT,
        EMP_EXPERT_EFFECT,
        EMP_RESTORER_EFFECT,
        EMP_BRAINWASHER_EFFECT,
        EMP_FORGER_EFFECT,
        EMP_STOP_TASK,
        EMP_FIRE,
        EMP_SURE_STOP_TASK,
        EMP_SURE_FIRE,
        EMP_NO_EMP,
        EMP_ON_TASK,
        TASK_REQUESTED,
        FORGE_REQUESTED_DESC,
        TASK_REQUESTED_DESC,
        TASK_BEGIN,
        ITEM_UNDER_TASK,
        TASK_ESTIMATING,
        TASK_REPAIRING,
        TASK_FORGING,
        NO_ITEMS,
        TRASH,
        TRASH_DESC,
        SHOP_DETAILS,
        NO_EVENTS,
        TOP_LEVEL,
        ONLY_MORNING,
        PLUS_ONE,
        INCREMENT_EXECUTED,
        MAX_LEVEL,
        INCREMENT,
        INCREMENT_DESC,
        NO_STORY,
        NEXT_LEVEL_TITLE,
        NEXT_LEVEL_DESC,
    };

    /// The display names the enumeration companions look up: professions, districts, levels,
    /// reputations, the skills' names in sentences.
    static constexpr std::array NAMES = {
        std::string_view("genericUseEmpAnalyst"),
        std::string_view("genericUseEmpClerk"),
        std::string_view("genericUseEmpLuckyGuy"),
        std::string_view("genericUseEmpProfiler"),
        std::string_view("genericUseEmpExpert"),
        std::string_view("genericUseEmpRestorer"),
        std::string_view("genericUseEmpBrainwasher"),
        std::string_view("genericUseEmpForger"),
        std::string_view("genericUseEmpAdvertiser"),
        std::string_view("shopPositionSuburbs"),
        std::string_view("shopPositionCommercial"),
        std::string_view("shopPositionDowntown"),
        std::string_view("shopPositionMainStreet"),
        std::string_view("pcSkillCompetence"),
        std::string_view("pcSkillCharisma"),
        std::string_view("pcSkillInsight"),
        std::string_view("pcSkillLuck"),
    };

    // From here on the strings are incomplete: the rest of the key has to be appended before a
    // lookup. Adding one of them to FIXED would make a walk over that array treat a mere beginning
    // as a whole key.
    static constexpr std::string_view SHOP_NAME_PREFIX = "shopName";
    // Event titles and descriptions have a prefix each, as do articles below, so the two keys of
    // one event need the same ending.
    static constexpr std::string_view EVENT_TITLE_PREFIX = "directEventTitle";
    static constexpr std::string_view EVENT_DESC_PREFIX = "directEventDesc";
    static constexpr std::string_view ARTICLE_TITLE_PREFIX = "articleTitle";
    static constexpr std::string_view ARTICLE_DESC_PREFIX = "articleDesc";
    // With "TopLevel" appended this gives the string of TOP_LEVEL, so an ending used for a level
    // must not be that word.
    static constexpr std::string_view LEVEL_PREFIX = "notebookPcLevel";
    static constexpr std::string_view REPUTATION_PREFIX = "notebookPcReputation";
};

}  // namespace korv::text
