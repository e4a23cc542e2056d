/*
 * Gives the builders in WindowTexts.cpp compile-time names for the localization keys they look up.
 * Only keys live here: the words shown to the player come from the lookup, and colours,
 * placeholder values and joined parts are added by the builders. Single keys are declared one by
 * one and then gathered in FIXED, while the rarity and condition names are kept in two arrays of
 * their own. Code that must cover the whole set therefore has to walk three arrays. A constant can
 * be renamed within the code, but its string must stay equal to the key the texts are stored
 * under.
 */
#pragma once

#include <array>
#include <string_view>

namespace korv::text {

/// The keys of the windows, the scanner, the item sheet, the menus, the platform services and the
/// credits. The builders and the key check read them from here, so the two cannot drift apart.
struct WindowKeys {
    static constexpr std::string_view OK = "genericUseOk";
    static constexpr std::string_view CONTINUE = "genericUseContinue";
    static constexpr std::string_view WAIT = "genericUseWait";
    static constexpr std::string_view WARNING = "genericUseWarning";
    // CongratsTitle colours this text blue, unlike the neighbouring OK, WAIT and WARNING, which
    // are returned as looked up.
    static constexpr std::string_view CONGRATS = "genericUseCongrats";
    // The 1 is part of the key, so a key's string cannot be worked out from its constant's name.
    static constexpr std::string_view OH_NO = "OhNo1";
    static constexpr std::string_view OPERATION_IN_PROGRESS = "genericUseOperationInProgress";
    static constexpr std::string_view OPERATION_COMPLETED = "genericUseOperationCompleted";
    static constexpr std::string_view OPERATION_FAILED = "genericUseOperationFailed";
    static constexpr std::string_view NOT_ENOUGH_MONEY = "genericUseNotEnoughMoney";
    static constexpr std::string_view NOT_ENOUGH_INVENTORY = "NotEnoughInventory1";
    // Help texts come in pairs, a title and a description. Down to MY_STORY_DESC the builders wrap
    // the title in blue and return the description unchanged.
    static constexpr std::string_view HELP_SKILL_TITLE = "helpSkillMainTitle";
    static constexpr std::string_view HELP_SKILL_DESC = "helpSkillMainDescription";
    static constexpr std::string_view HELP_REP_LEV_TITLE = "helpRepLevTitle";
    static constexpr std::string_view HELP_REP_LEV_DESC = "helpRepLevDescription";
    static constexpr std::string_view SCAN_NPC_TITLE = "scanNPCTitle";
    static constexpr std::string_view SCAN_NPC_HELP = "scanNPCHelp";
    // The pair's strings have different stems, notebookPCStory and myStory, so a search for one
    // does not find the other.
    static constexpr std::string_view MY_STORY_TITLE = "notebookPCStoryTitle";
    static constexpr std::string_view MY_STORY_DESC = "myStoryDescription";
    static constexpr std::string_view GPG_MENU_HELP_TITLE = "GPGMenuHelpTitle";
    static constexpr std::string_view GPG_MENU_HELP_DESC = "GPGMenuHelpDescription";
    // An addition to GPG_MENU_HELP_DESC and not a replacement: on IPhone, GPGMenuHelpDescription
    // appends it after a space.
    static constexpr std::string_view GPG_MENU_HELP_IOS = "GPGMenuHelpDescriptionIOSAddon";
    // These four are descriptions only. PCSingleSkillTitle takes the skill names for its titles
    // from SpeechKeys.
    static constexpr std::string_view HELP_COMPETENCE = "helpSkillCompetence";
    static constexpr std::string_view HELP_CHARISMA = "helpSkillCharisma";
    static constexpr std::string_view HELP_INSIGHT = "helpSkillInsight";
    static constexpr std::string_view HELP_LUCK = "helpSkillLuck";
    // A title and a description for each NPCSkill case that the two NPCDetailSingle builders
    // handle. A further skill needs both keys and a case in both switches, or its window shows
    // "ERROR".
    static constexpr std::string_view NPC_COMPETENCE_TITLE = "scanNPCHelpCompetenceTitle";
    static constexpr std::string_view NPC_COMPETENCE_DESC = "scanNPCHelpCompetenceDesc";
    static constexpr std::string_view NPC_GREED_TITLE = "scanNPCHelpGreedTitle";
    static constexpr std::string_view NPC_GREED_DESC = "scanNPCHelpGreedDesc";
    static constexpr std::string_view NPC_IMPATIENCE_TITLE = "scanNPCHelpImpatienceTitle";
    static constexpr std::string_view NPC_IMPATIENCE_DESC = "scanNPCHelpImpatienceDesc";
    static constexpr std::string_view NPC_COLLECTOR_TITLE = "scanNPCHelpCollectiblesTitle";
    static constexpr std::string_view NPC_COLLECTOR_DESC = "scanNPCHelpCollectiblesDesc";
    // The text takes a placeholder named insight, which WishMoreInsight fills with the skill's
    // name in red.
    static constexpr std::string_view TRAITS_MISSING = "scanNPCTraitsMissing";
    // Filled with expertNum, the count handed to CallExpert.
    static constexpr std::string_view ASK_EXPERT = "scanItemAskExpert";
    static constexpr std::string_view EXPERT_ON_DUTY = "scanItemExpertOnDuty";
    static constexpr std::string_view EXPERT_TITLE = "scanItemExpertOpinionTitle";
    // Filled with the item name first; the result then becomes the prefix placeholder of both
    // EXPERT_FAIL and EXPERT_DESC, so a change to this text shows in both.
    static constexpr std::string_view EXPERT_PREFIX = "scanItemExpertOpinionDescPrefix";
    static constexpr std::string_view EXPERT_FAIL = "scanItemExpertOpinionFailDesc";
    // Is given five placeholder values: prefix, isSure, price, oldEstimate and isFake. Renaming
    // one means changing CallExpertWindowDescription and the text in every language together.
    static constexpr std::string_view EXPERT_DESC = "scanItemExpertOpinionDesc";
    // The strings end in 1 for sure and 2 for not sure; the chosen text fills isSure in
    // EXPERT_DESC.
    static constexpr std::string_view EXPERT_SURE = "scanItemExpertOpinionIsSure1";
    static constexpr std::string_view EXPERT_NOT_SURE = "scanItemExpertOpinionIsSure2";
    static constexpr std::string_view EXPERT_IS_FAKE = "scanItemExpertOpinionIsFake";
    static constexpr std::string_view EXPERT_IS_NOT_FAKE = "scanItemExpertOpinionIsNotFake";
    static constexpr std::string_view EXPERT_RIGHT = "scanItemExpertOpinionRight";
    static constexpr std::string_view EXPERT_WRONG = "scanItemExpertOpinionWrong";
    // The four DETAILS keys are labels. Their builders append a space and the value, so the value
    // comes after the label whatever the language.
    static constexpr std::string_view DETAILS_RARITY = "itemDetailsRarity";
    static constexpr std::string_view DETAILS_CONDITIONS = "itemDetailsConditions";
    static constexpr std::string_view DETAILS_EST_PRICE = "itemDetailsEstPrice";
    static constexpr std::string_view DETAILS_PAID = "itemDetailsPaid";
    static constexpr std::string_view FILL_INFO = "charCustFillInfo";
    // StillPointsToAssign passes no number, so the text has to read well without a count.
    static constexpr std::string_view STILL_POINTS = "charCustStillPointsToAssign";
    // Heading for the tips; the keys below it are selected by TutorialTipText from the TutorialTip
    // value.
    static constexpr std::string_view TIP_TITLE = "TutorialTipTitle";
    static constexpr std::string_view TIP_START_DAY = "TutorialTipStartDay";
    static constexpr std::string_view TIP_MAIN_GAME = "TutorialTipMainGame";
    static constexpr std::string_view TIP_EMPLOYEES = "TutorialTipEmployees";
    // The one tip with a placeholder: rarityList is filled with the coloured names from
    // RARITY_NAMES.
    static constexpr std::string_view TIP_INVENTORY = "TutorialTipInventory";
    // Selected by TutorialTip::PG_DETAILS, although constant and string both say PC.
    static constexpr std::string_view TIP_PC_DETAILS = "TutorialTipPCDetails";
    // The string has Tips in the plural, unlike the other tip keys, and must stay so to match its
    // text.
    static constexpr std::string_view TIP_EVENTS = "TutorialTipsEvents";
    static constexpr std::string_view TIP_FAKE = "TutorialTipFake";
    static constexpr std::string_view TIP_LETS_DEAL = "TutorialTipLetsDeal";
    static constexpr std::string_view TIP_END_DAY = "TutorialTipEndDay";
    static constexpr std::string_view TIP_RECURRENT = "TutorialTipRecurrent";
    static constexpr std::string_view TIP_ITEM_LOCK = "TutorialTipItemLock";
    static constexpr std::string_view JUST_ONE_MORE = "mainMenuJustOneMore";
    static constexpr std::string_view OVERRIDE_TITLE = "mainMenuOverrideTitle";
    static constexpr std::string_view OVERRIDE_DESC = "mainMenuOverrideDescription";
    static constexpr std::string_view INFINITE_TITLE = "mainMenuInfiniteModeTitle";
    static constexpr std::string_view INFINITE_DESC = "mainMenuInfiniteModeDescription";
    // Used on Desktop, and TOLMAR_ANDROID on Android. MainMenuTolmarAnnounced answers other
    // platforms with fixed strings, so no key exists for them here.
    static constexpr std::string_view TOLMAR_STEAM = "mainMenuTolmarAnnouncedSteam";
    static constexpr std::string_view TOLMAR_ANDROID = "mainMenuTolmarAnnouncedAndroid";
    static constexpr std::string_view TOLMAR_RELEASED = "mainMenuTolmarReleased";
    static constexpr std::string_view QUIT_DESC = "quitWindowDescription";
    // Appended to QUIT_DESC on Android and IPhone, so it should read as a sentence that follows
    // it.
    static constexpr std::string_view QUIT_CLOUD = "quitWindowDescriptionCloudSave";
    static constexpr std::string_view BACKUP_LOADED = "backupLoadedDescription";
    static constexpr std::string_view SAVEGAME_ISSUE = "savegameIssueDescription";
    // The cash and day texts take the placeholders winCash and winDays; the level text and the
    // LOSE texts are returned without any filling.
    static constexpr std::string_view WIN_CASH = "endGameWinDescriptionCash";
    static constexpr std::string_view WIN_DAY = "endGameWinDescriptionDay";
    static constexpr std::string_view WIN_LEVEL = "endGameWinDescriptionLevel";
    static constexpr std::string_view LOSE_CASH = "endGameLoseDescriptionCash";
    static constexpr std::string_view LOSE_SHOP_CLOSED = "endGameLoseDescriptionShopClosed";
    static constexpr std::string_view LOSE_PRISON = "endGameLoseDescriptionPrison";
    static constexpr std::string_view LOSE_MAFIA = "endGameLoseDescriptionTakenByMafia";
    static constexpr std::string_view CONNECTION_PROBLEM = "ConnectionProblemDescription";
    static constexpr std::string_view CONNECTION_CHECKING = "ConnectionChecking";
    static constexpr std::string_view AD_REWARD_FAILED = "AdRewardFailed";
    static constexpr std::string_view RATE_US = "RateUs";
    static constexpr std::string_view GPG_NOT_LOGGED_IN = "GPGWindowNotLoggedIn";
    // Names the action offered, not the state: GPGLogin picks the logout text for an authenticated
    // player and the login text otherwise.
    static constexpr std::string_view GPG_LOGOUT = "GPGWindowLogout";
    static constexpr std::string_view GPG_LOGIN = "GPGWindowLogin";
    static constexpr std::string_view GPG_CLOUD_SELECT = "GPGCloudSelectTitle";
    static constexpr std::string_view GPG_OVERRIDE_TITLE = "GPGCloudDownloadOverrideLocalSaveTitle";
    static constexpr std::string_view GPG_OVERRIDE_DESC = "GPGCloudDownloadOverrideLocalSaveDescription";
    static constexpr std::string_view GPG_DOWNLOAD_DONE = "GPGCloudDownloadCompletedDescription";
    static constexpr std::string_view GPG_UPLOAD_DONE = "GPGCloudUploadCompletedDescription";
    static constexpr std::string_view GPG_FILE_DESC = "GPGCloudFileDescription";
    static constexpr std::string_view SHARE_TITLE = "shareTitle";
    // SHARE_GAME is followed by the store link, SHARE_ITEM is used alone.
    static constexpr std::string_view SHARE_GAME = "shareTextGame";
    static constexpr std::string_view SHARE_ITEM = "shareTextItem";
    // Credits are looked up line by line, without colour or placeholders; each has its own builder
    // in WindowTexts.cpp.
    static constexpr std::string_view CREDITS_PROJECT_BY = "creditsProjectBy";
    static constexpr std::string_view CREDITS_VEMRICK = "creditsVemrick";
    static constexpr std::string_view CREDITS_DOLP = "creditsDolp";
    static constexpr std::string_view CREDITS_GRAPHICS_BY = "creditsGraphicsBy";
    static constexpr std::string_view CREDITS_MUSIC_BY = "creditsMusicBy";
    static constexpr std::string_view CREDITS_LICENSE = "creditsLicense";
    static constexpr std::string_view CREDITS_SOUND_BY = "creditsSoundBy";
    static constexpr std::string_view CREDITS_SPANISH = "creditsSpanishLoc";
    static constexpr std::string_view CREDITS_GERMAN = "creditsGermanLoc";
    static constexpr std::string_view CREDITS_FRENCH = "creditsFrenchLoc";
    static constexpr std::string_view CREDITS_PORTUGUESE = "creditsPortugueseLoc";
    static constexpr std::string_view CREDITS_TURKISH = "creditsTurkishLoc";
    static constexpr std::string_view CREDITS_ALPHA_TESTERS = "creditsAlphaTesters";
    static constexpr std::string_view CREDITS_SPECIAL_THANKS = "creditsSpecialThanks";
    static constexpr std::string_view CREDITS_HARSTANE = "creditsHarstane";
    static constexpr std::string_view CREDITS_DISCLAIMER = "creditsDisclaimer";
    static constexpr std::string_view CREDITS_BIGGEST_THANKS = "creditsBiggestThanks";
    static constexpr std::string_view CREDITS_FERROWICK_MOTTO = "creditsFerrowickMotto";
    static constexpr std::string_view CREDITS_ENOUGH = "creditsEnough";
    static constexpr std::string_view DATA_FOLDER_NOT_WRITABLE = "dataFolderNotWritable";

    // Repeats the constants above in the order of their declaration. The compiler does not notice
    // a constant left out, so a new key needs a line here too; the array's size follows from the
    // list. The elements must all be string views for the type to be deduced.
    static constexpr std::array FIXED = {
        OK,
        CONTINUE,
        WAIT,
        WARNING,
        CONGRATS,
        OH_NO,
        OPERATION_IN_PROGRESS,
        OPERATION_COMPLETED,
        OPERATION_FAILED,
        NOT_ENOUGH_MONEY,
        NOT_ENOUGH_INVENTORY,
        HELP_SKILL_TITLE,
        HELP_SKILL_DESC,
        HELP_REP_LEV_TITLE,
        HELP_REP_LEV_DESC,
        SCAN_NPC_TITLE,
        SCAN_NPC_HELP,
        MY_STORY_TITLE,
        MY_STORY_DESC,
        GPG_MENU_HELP_TITLE,
        GPG_MENU_HELP_DESC,
        GPG_MENU_HELP_IOS,
        HELP_COMPETENCE,
        HELP_CHARISMA,
        HELP_INSIGHT,
        HELP_LUCK,
        NPC_COMPETENCE_TITLE,
        NPC_COMPETENCE_DESC,
        NPC_GREED_TITLE,
        NPC_GREED_DESC,
        NPC_IMPATIENCE_TITLE,
        NPC_IMPATIENCE_DESC,
        NPC_COLLECTOR_TITLE,
        NPC_COLLECTOR_DESC,
        TRAITS_MISSING,
        ASK_EXPERT,
        EXPERT_ON_DUTY,
        EXPERT_TITLE,
        EXPERT_PREFIX,
        EXPERT_FAIL,
        EXPERT_DESC,
        EXPERT_SURE,
        EXPERT_NOT_SURE,
        EXPERT_IS_FAKE,
        EXPERT_IS_NOT_FAKE,
        EXPERT_RIGHT,
        EXPERT_WRONG,
        DETAILS_RARITY,
        DETAILS_CONDITIONS,
        DETAILS_EST_PRICE,
        DETAILS_PAID,
        FILL_INFO,
        STILL_POINTS,
        TIP_TITLE,
        TIP_START_DAY,
        TIP_MAIN_GAME,
        TIP_EMPLOYEES,
        TIP_INVENTORY,
        TIP_PC_DETAILS,
        TIP_EVENTS,
        TIP_FAKE,
        TIP_LETS_DEAL,
        TIP_END_DAY,
        TIP_RECURRENT,
        TIP_ITEM_LOCK,
        JUST_ONE_MORE,
        OVERRIDE_TITLE,
        OVERRIDE_DESC,
        INFINITE_TITLE,
        INFINITE_DESC,
        TOLMAR_STEAM,
        TOLMAR_ANDROID,
        TOLMAR_RELEASED,
        QUIT_DESC,
        QUIT_CLOUD,
        BACKUP_LOADED,
        SAVEGAME_ISSUE,
        WIN_CASH,
        WIN_DAY,
        WIN_LEVEL,
        LOSE_CASH,
        LOSE_SHOP_CLOSED,
        LOSE_PRISON,
        LOSE_MAFIA,
        CONNECTION_PROBLEM,
        CONNECTION_CHECKING,
        AD_REWARD_FAILED,
        RATE_US,
        GPG_NOT_LOGGED_IN,
        GPG_LOGOUT,
        GPG_LOGIN,
        GPG_CLOUD_SELECT,
        GPG_OVERRIDE_TITLE,
        GPG_OVERRIDE_DESC,
        GPG_DOWNLOAD_DONE,
        GPG_UPLOAD_DONE,
        GPG_FILE_DESC,
        SHARE_TITLE,
        SHARE_GAME,
        SHARE_ITEM,
        CREDITS_PROJECT_BY,
        CREDITS_VEMRICK,
        CREDITS_DOLP,
        CREDITS_GRAPHICS_BY,
        CREDITS_MUSIC_BY,
        CREDITS_LICENSE,
        CREDITS_SOUND_BY,
        CREDITS_SPANISH,
        CREDITS_GERMAN,
        CREDITS_FRENCH,
        CREDITS_PORTUGUESE,
        CREDITS_TURKISH,
        CREDITS_ALPHA_TESTERS,
        CREDITS_SPECIAL_THANKS,
        CREDITS_HARSTANE,
        CREDITS_DISCLAIMER,
        CREDITS_BIGGEST_THANKS,
        CREDITS_FERROWICK_MOTTO,
        CREDITS_ENOUGH,
        DATA_FOLDER_NOT_WRITABLE,
    };

    /// The rarity names, COMMON to MYTHIC, and the condition names, TERRIBLE to VERY_GOOD, that the
    /// enumeration companions look up.
    static constexpr std::array RARITY_NAMES = {
        std::string_view("itemRarityCommon"),    std::string_view("itemRarityUncommon"),
        std::string_view("itemRarityRare"),      std::string_view("itemRarityEpic"),
        std::string_view("itemRarityLegendary"), std::string_view("itemRarityMythic"),
    };
    // Spelling out std::string_view makes the array hold views; bare literals would be deduced as
    // const char pointers. The order runs from worst to best, with index 0 for terrible and 3 for
    // very good.
    static constexpr std::array CONDITION_NAMES = {
        std::string_view("itemConditionTerrible"),
        std::string_view("itemConditionBad"),
        std::string_view("itemConditionGood"),
        std::string_view("itemConditionVGood"),
    };
};

}  // namespace korv::text
