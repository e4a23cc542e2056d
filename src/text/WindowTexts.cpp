/*
 * Turns enum values, numbers, names and items into the finished strings that windows show. A
 * builder picks a key from WindowKeys or SpeechKeys, looks it up through TextManager, and then may
 * fill placeholders, add colour or join parts with spaces and line breaks. Nothing is stored
 * between calls, so a string kept by a caller does not follow a later change of language. Some
 * builders also depend on PlatformProfile::Current or the clock. For an enum argument without a
 * case the builder gives "ERROR", except ShareText, which logs and gives an empty string.
 */
#include "text/WindowTexts.h"

#include "data/Clock.h"
#include "data/Item.h"
#include "data/Log.h"
#include "data/NPC.h"
#include "data/NPCSkillMethods.h"
#include "data/Platform.h"
#include "data/QualityMethods.h"
#include "data/RarityMethods.h"
#include "data/Utils.h"
#include "text/SpeechKeys.h"
#include "text/TextManager.h"
#include "text/WindowKeys.h"

namespace korv::text {

using data::Platform;
using data::PlatformProfile;
using data::Utils;
using K = WindowKeys;
using TM = TextManager;

namespace {

std::string Text(std::string_view key) {
    return TM::GetLocalizedTextByKey(key);
}

// Looks the text up first and replaces afterwards, so each translation can put its placeholders
// where its grammar needs them. The names in the pairs must equal those written in the text.
std::string Fill(std::string_view key, const std::vector<TM::Placeholder>& pairs) {
    return TM::ReplacePlaceholders(Text(key), pairs);
}

std::string Blue(std::string_view text) {
    return TM::ColoredText(TM::TUTORIAL_BLUE_COLOR, text);
}

std::string Red(std::string_view text) {
    return TM::ColoredText(TM::RED_TEXT_COLOR, text);
}

}  // namespace

// From here to CreditsEnough the builders are bare lookups, with DataFolderNotWritable as the one
// exception; editing such a text means editing the translation, not this code.
std::string WindowTexts::Ok() {
    return Text(K::OK);
}

std::string WindowTexts::Continue() {
    return Text(K::CONTINUE);
}

std::string WindowTexts::Wait() {
    return Text(K::WAIT);
}

std::string WindowTexts::Warning() {
    return Text(K::WARNING);
}

std::string WindowTexts::OhNo() {
    return Text(K::OH_NO);
}

std::string WindowTexts::OperationInProgress() {
    return Text(K::OPERATION_IN_PROGRESS);
}

std::string WindowTexts::OperationCompleted() {
    return Text(K::OPERATION_COMPLETED);
}

std::string WindowTexts::DataFolderNotWritable(const std::string& folder) {
    return Fill(K::DATA_FOLDER_NOT_WRITABLE, {{"folder", folder}});
}

std::string WindowTexts::OperationFailed() {
    return Text(K::OPERATION_FAILED);
}

std::string WindowTexts::NotEnoughMoney() {
    return Text(K::NOT_ENOUGH_MONEY);
}

std::string WindowTexts::NotEnoughInventory() {
    return Text(K::NOT_ENOUGH_INVENTORY);
}

std::string WindowTexts::PCSkillsDescription() {
    return Text(K::HELP_SKILL_DESC);
}

std::string WindowTexts::PCLevRepHelpDescription() {
    return Text(K::HELP_REP_LEV_DESC);
}

std::string WindowTexts::ScanNPCHelpDescription() {
    return Text(K::SCAN_NPC_HELP);
}

std::string WindowTexts::MyStoryHelpDescription() {
    return Text(K::MY_STORY_DESC);
}

std::string WindowTexts::ExpertOnDuty() {
    return Text(K::EXPERT_ON_DUTY);
}

std::string WindowTexts::ExpertRightButton() {
    return Text(K::EXPERT_RIGHT);
}

std::string WindowTexts::ExpertWrongButton() {
    return Text(K::EXPERT_WRONG);
}

std::string WindowTexts::PleaseFillInfo() {
    return Text(K::FILL_INFO);
}

std::string WindowTexts::StillPointsToAssign() {
    return Text(K::STILL_POINTS);
}

std::string WindowTexts::TutorialTipTitle() {
    return Text(K::TIP_TITLE);
}

std::string WindowTexts::JustOneMoreDay() {
    return Text(K::JUST_ONE_MORE);
}

std::string WindowTexts::MainMenuOverrideSaveTitle() {
    return Text(K::OVERRIDE_TITLE);
}

std::string WindowTexts::MainMenuOverrideSaveDescription() {
    return Text(K::OVERRIDE_DESC);
}

std::string WindowTexts::InfiniteModeDescription() {
    return Text(K::INFINITE_DESC);
}

std::string WindowTexts::MainMenuTolmarReleased() {
    return Text(K::TOLMAR_RELEASED);
}

std::string WindowTexts::GetBackupLoadedDescription() {
    return Text(K::BACKUP_LOADED);
}

std::string WindowTexts::GetSavegameIssueDescription() {
    return Text(K::SAVEGAME_ISSUE);
}

std::string WindowTexts::WinConditionLevelDescription() {
    return Text(K::WIN_LEVEL);
}

std::string WindowTexts::LoseConditionCashDescription() {
    return Text(K::LOSE_CASH);
}

std::string WindowTexts::LoseConditionShopClosedDescription() {
    return Text(K::LOSE_SHOP_CLOSED);
}

std::string WindowTexts::LoseConditionPrisonDescription() {
    return Text(K::LOSE_PRISON);
}

std::string WindowTexts::LoseConditionTakenByMafiaDescription() {
    return Text(K::LOSE_MAFIA);
}

std::string WindowTexts::ConnectionProblemDescription() {
    return Text(K::CONNECTION_PROBLEM);
}

std::string WindowTexts::ConnectionChecking() {
    return Text(K::CONNECTION_CHECKING);
}

std::string WindowTexts::AdRewardFailed() {
    return Text(K::AD_REWARD_FAILED);
}

std::string WindowTexts::RateUs() {
    return Text(K::RATE_US);
}

std::string WindowTexts::GPGWindowNotLoggedIn() {
    return Text(K::GPG_NOT_LOGGED_IN);
}

std::string WindowTexts::GPGCloudSelectTitle() {
    return Text(K::GPG_CLOUD_SELECT);
}

std::string WindowTexts::GPGCloudDownloadOverrideSaveTitle() {
    return Text(K::GPG_OVERRIDE_TITLE);
}

std::string WindowTexts::GPGCloudDownloadOverrideSaveDescription() {
    return Text(K::GPG_OVERRIDE_DESC);
}

std::string WindowTexts::GPGCloudDownloadCompletedDescription() {
    return Text(K::GPG_DOWNLOAD_DONE);
}

std::string WindowTexts::GPGCloudUploadCompletedDescription() {
    return Text(K::GPG_UPLOAD_DONE);
}

std::string WindowTexts::ShareThisGame() {
    return Text(K::SHARE_TITLE);
}

std::string WindowTexts::CreditsProjectBy() {
    return Text(K::CREDITS_PROJECT_BY);
}

std::string WindowTexts::CreditsVemrick() {
    return Text(K::CREDITS_VEMRICK);
}

std::string WindowTexts::CreditsDolp() {
    return Text(K::CREDITS_DOLP);
}

std::string WindowTexts::CreditsGraphicsBy() {
    return Text(K::CREDITS_GRAPHICS_BY);
}

std::string WindowTexts::CreditsMusicBy() {
    return Text(K::CREDITS_MUSIC_BY);
}

std::string WindowTexts::CreditsLicense() {
    return Text(K::CREDITS_LICENSE);
}

std::string WindowTexts::CreditsSoundBy() {
    return Text(K::CREDITS_SOUND_BY);
}

std::string WindowTexts::CreditsSpanishLoc() {
    return Text(K::CREDITS_SPANISH);
}

std::string WindowTexts::CreditsGermanLoc() {
    return Text(K::CREDITS_GERMAN);
}

std::string WindowTexts::CreditsFrenchLoc() {
    return Text(K::CREDITS_FRENCH);
}

std::string WindowTexts::CreditsPortugueseLoc() {
    return Text(K::CREDITS_PORTUGUESE);
}

std::string WindowTexts::CreditsTurkishLoc() {
    return Text(K::CREDITS_TURKISH);
}

std::string WindowTexts::CreditsAlphaTesters() {
    return Text(K::CREDITS_ALPHA_TESTERS);
}

std::string WindowTexts::CreditsSpecialThanks() {
    return Text(K::CREDITS_SPECIAL_THANKS);
}

std::string WindowTexts::CreditsHarstane() {
    return Text(K::CREDITS_HARSTANE);
}

std::string WindowTexts::CreditsDisclaimer() {
    return Text(K::CREDITS_DISCLAIMER);
}

std::string WindowTexts::CreditsBiggestThanks() {
    return Text(K::CREDITS_BIGGEST_THANKS);
}

std::string WindowTexts::CreditsFerrowickMotto() {
    return Text(K::CREDITS_FERROWICK_MOTTO);
}

std::string WindowTexts::CreditsEnough() {
    return Text(K::CREDITS_ENOUGH);
}

// This and the following titles, down to InfiniteModeTitle, are looked up and then coloured blue,
// so a caller receives them ready coloured.
std::string WindowTexts::CongratsTitle() {
    return Blue(Text(K::CONGRATS));
}

std::string WindowTexts::PCSkillsHelpTitle() {
    return Blue(Text(K::HELP_SKILL_TITLE));
}

std::string WindowTexts::PCLevRepHelpTitle() {
    return Blue(Text(K::HELP_REP_LEV_TITLE));
}

std::string WindowTexts::ScanNPCHelpTitle() {
    return Blue(Text(K::SCAN_NPC_TITLE));
}

std::string WindowTexts::MyStoryHelpTitle() {
    return Blue(Text(K::MY_STORY_TITLE));
}

std::string WindowTexts::GPGMenuHelpTitle() {
    return Blue(Text(K::GPG_MENU_HELP_TITLE));
}

std::string WindowTexts::CallexpertWindowTitle() {
    return Blue(Text(K::EXPERT_TITLE));
}

std::string WindowTexts::InfiniteModeTitle() {
    return Blue(Text(K::INFINITE_TITLE));
}

std::string WindowTexts::GPGMenuHelpDescription() {
    std::string text = Text(K::GPG_MENU_HELP_DESC);
    // IPhone alone gets the extra sentence. The space is added here because the two looked-up
    // texts are joined directly.
    if (PlatformProfile::Current() == Platform::IPhone)
        text += " " + Text(K::GPG_MENU_HELP_IOS);
    return text;
}

// Upper-cases the name before colouring it, so ToUpper never touches what ColoredText adds around
// it. For LUCK the steps are lookup, capitals, red.
std::string WindowTexts::PCSingleSkillTitle(data::PCSkill skill) {
    switch (skill) {
        case data::PCSkill::COMPETENCE:
            return Red(TM::ToUpper(Text(SpeechKeys::COMPETENCE_NAME)));
        case data::PCSkill::CHARISMA:
            return Red(TM::ToUpper(Text(SpeechKeys::CHARISMA_NAME)));
        case data::PCSkill::INSIGHT:
            return Red(TM::ToUpper(Text(SpeechKeys::INSIGHT_NAME)));
        case data::PCSkill::LUCK:
            return Red(TM::ToUpper(Text(SpeechKeys::LUCK_NAME)));
    }
    // Reached only by a value outside the four cases. With no default in the switch, a compiler
    // that warns about unhandled enumerators can point out a new skill.
    return "ERROR";
}

std::string WindowTexts::PCSingleSkillDescription(data::PCSkill skill) {
    switch (skill) {
        case data::PCSkill::COMPETENCE:
            return Text(K::HELP_COMPETENCE);
        case data::PCSkill::CHARISMA:
            return Text(K::HELP_CHARISMA);
        case data::PCSkill::INSIGHT:
            return Text(K::HELP_INSIGHT);
        case data::PCSkill::LUCK:
            return Text(K::HELP_LUCK);
    }
    return "ERROR";
}

// The switch only chooses the key; lookup and colouring happen once, after it.
std::string WindowTexts::NPCDetailSingleTitle(data::NPCSkill skill) {
    std::string_view key;
    switch (skill) {
        case data::NPCSkill::COMPETENCE:
            key = K::NPC_COMPETENCE_TITLE;
            break;
        case data::NPCSkill::GREED:
            key = K::NPC_GREED_TITLE;
            break;
        case data::NPCSkill::IMPATIENCE:
            key = K::NPC_IMPATIENCE_TITLE;
            break;
        case data::NPCSkill::COLLECTOR:
            key = K::NPC_COLLECTOR_TITLE;
            break;
        default:
            // Leaves before the lookup, so an unset key is never passed to Text.
            return "ERROR";
    }
    return TM::ColoredText(data::NPCSkillMethods::getColor(skill), Text(key));
}

std::string WindowTexts::NPCDetailSingleDescription(data::NPCSkill skill) {
    switch (skill) {
        case data::NPCSkill::COMPETENCE:
            return Text(K::NPC_COMPETENCE_DESC);
        case data::NPCSkill::GREED:
            return Text(K::NPC_GREED_DESC);
        case data::NPCSkill::IMPATIENCE:
            return Text(K::NPC_IMPATIENCE_DESC);
        case data::NPCSkill::COLLECTOR:
            return Text(K::NPC_COLLECTOR_DESC);
    }
    return "ERROR";
}

// Colours the skill name before inserting it, so just that word is red within the sentence.
std::string WindowTexts::WishMoreInsight() {
    return Fill(K::TRAITS_MISSING, {{"insight", Red(Text(SpeechKeys::INSIGHT_NAME))}});
}

// The count is written as bare digits, without the localized number format: 3 becomes "3".
std::string WindowTexts::CallExpert(int callExpertAvailable) {
    return Fill(K::ASK_EXPERT, {{"expertNum", std::to_string(callExpertAvailable)}});
}

// Kept apart because both the failure text and the full opinion take it in through their prefix
// placeholder.
std::string WindowTexts::CallExpertWindowDescriptionPrefix(const std::string& itemName) {
    return Fill(K::EXPERT_PREFIX, {{"item", itemName}});
}

// Fills in two steps: the item name goes into the prefix, then the finished prefix into the
// failure text. The name reaches this text only through the prefix.
std::string WindowTexts::CallExpertFailWindowDescription(const std::string& itemName) {
    return Fill(K::EXPERT_FAIL, {{"prefix", CallExpertWindowDescriptionPrefix(itemName)}});
}

// The two amounts are both int, so swapping them still compiles: estimate fills price through the
// money format, and myEstimate fills oldEstimate through ItemEstimatedValue.
std::string WindowTexts::CallExpertWindowDescription(int estimate, int myEstimate, bool isRecognizedAsFake,
                                                     const std::string& itemName,
                                                     bool expertIsMoreCompetent) {
    // Each fragment is complete before it is inserted. With expertIsMoreCompetent true and
    // isRecognizedAsFake false, isSure gets the EXPERT_SURE text and isFake the EXPERT_IS_NOT_FAKE
    // text.
    return Fill(K::EXPERT_DESC,
                {{"prefix", CallExpertWindowDescriptionPrefix(itemName)},
                 {"isSure", Text(expertIsMoreCompetent ? K::EXPERT_SURE : K::EXPERT_NOT_SURE)},
                 {"price", Utils::GetLocalizedStringForMoney(estimate)},
                 {"oldEstimate", TM::ItemEstimatedValue(myEstimate)},
                 {"isFake", Text(isRecognizedAsFake ? K::EXPERT_IS_FAKE : K::EXPERT_IS_NOT_FAKE)}});
}

std::string WindowTexts::ItemDetailsRarity(const data::Item& item) {
    // Read once so that colour and name belong to the same rarity.
    const data::Rarity rarity = item.FinalRarity();
    return Text(K::DETAILS_RARITY) + " " +
           TM::ColoredText(data::RarityMethods::getColor(rarity),
                           data::RarityMethods::getDescription(rarity));
}

std::string WindowTexts::ItemDetailsConditions(const data::Item& item) {
    const data::Quality quality = item.Quality();
    return Text(K::DETAILS_CONDITIONS) + " " +
           TM::ColoredText(data::QualityMethods::getColor(quality),
                           data::QualityMethods::getDescription(quality));
}

std::string WindowTexts::ItemDetailsEstValue(int estimate) {
    return Text(K::DETAILS_EST_PRICE) + " " + TM::ItemEstimatedValue(estimate);
}

// Formats whatever it gets, zero included; leaving the line out is up to the caller, as
// ScannedItemDescription does.
std::string WindowTexts::ItemDetailsPaid(int pricePaid) {
    return Text(K::DETAILS_PAID) + " " + Utils::GetLocalizedStringForMoney(pricePaid);
}

// Has no key of its own: the wording and its colour both follow from the customer's type.
std::string WindowTexts::ItemDetailsWhat(data::NPCType customerType) {
    return TM::ColoredText(data::NPC::GetBuySellColor(customerType), TM::PCBuySellIng(customerType));
}

// Builds the sheet top down: the description with a capital first letter, a blank line, then
// rarity, condition and estimate on a line each.
std::string WindowTexts::ScannedItemDescription(data::Item& item, int estimate, int pricePaid) {
    std::string text = TM::ToUpperCaseFirstLetter(item.Description()) + "\n\n" + ItemDetailsRarity(item) +
                       "\n" + ItemDetailsConditions(item) + "\n" + ItemDetailsEstValue(estimate);
    // Zero means there is no price to show. A price of 25 adds a fourth detail line; the break
    // goes in front of it, so the text does not end with an empty line.
    if (pricePaid != 0)
        text += "\n" + ItemDetailsPaid(pricePaid);
    return text;
}

// INVENTORY is the one tip that is assembled; the others are single lookups.
std::string WindowTexts::TutorialTipText(data::TutorialTip tip) {
    using data::TutorialTip;
    switch (tip) {
        case TutorialTip::START_DAY:
            return Text(K::TIP_START_DAY);
        case TutorialTip::MAIN_GAME:
            return Text(K::TIP_MAIN_GAME);
        case TutorialTip::EMPLOYEES:
            return Text(K::TIP_EMPLOYEES);
        case TutorialTip::INVENTORY: {
            std::string list;
            // Colours are taken by position: rarities[i] must be the rarity named by
            // RARITY_NAMES[i], so both lists need the same order. The enum needs at least as many
            // entries as there are names, because the loop runs to the length of RARITY_NAMES.
            const auto rarities = data::EnumEntries<data::Rarity>();
            for (std::size_t i = 0; i < K::RARITY_NAMES.size(); ++i) {
                // The separator goes before each name except the first, which gives A - B - C with
                // none left over at the end.
                if (i > 0)
                    list += " - ";
                list += TM::ColoredText(data::RarityMethods::getColor(rarities[i].value),
                                        Text(K::RARITY_NAMES[i]));
            }
            // The full stop belongs to the inserted list, so the translation should not add one
            // after the placeholder.
            return Fill(K::TIP_INVENTORY, {{"rarityList", list + "."}});
        }
        case TutorialTip::PG_DETAILS:
            return Text(K::TIP_PC_DETAILS);
        case TutorialTip::EVENTS:
            return Text(K::TIP_EVENTS);
        case TutorialTip::SELL_FAKE:
            return Text(K::TIP_FAKE);
        case TutorialTip::LETS_DEAL:
            return Text(K::TIP_LETS_DEAL);
        case TutorialTip::END_DAY:
            return Text(K::TIP_END_DAY);
        case TutorialTip::RECURRENT:
            return Text(K::TIP_RECURRENT);
        case TutorialTip::LOCK_ITEM:
            return Text(K::TIP_ITEM_LOCK);
        default:
            return "ERROR";
    }
}

// Desktop and Android have looked-up texts; IPhone and the default return fixed English strings
// that do not pass through the lookup, so they are the same in each language.
std::string WindowTexts::MainMenuTolmarAnnounced() {
    switch (PlatformProfile::Current()) {
        case Platform::Desktop:
            return Text(K::TOLMAR_STEAM);
        case Platform::Android:
            return Text(K::TOLMAR_ANDROID);
        case Platform::IPhone:
            return "Pre-Order!";
        default:
            return "Wishlist now!";
    }
}

std::string WindowTexts::GetQuitGameDescription() {
    std::string text = Text(K::QUIT_DESC);
    const Platform platform = PlatformProfile::Current();
    // Both phone platforms get the cloud sentence here, while GPGMenuHelpDescription adds its
    // extra on IPhone alone.
    if (platform == Platform::Android || platform == Platform::IPhone)
        text += " " + Text(K::QUIT_CLOUD);
    return text;
}

std::string WindowTexts::WinConditionCashDescription(int winCash) {
    return Fill(K::WIN_CASH, {{"winCash", Utils::GetLocalizedStringForNumber(winCash)}});
}

std::string WindowTexts::WinConditionDayDescription(int winDays) {
    return Fill(K::WIN_DAY, {{"winDays", Utils::GetLocalizedStringForNumber(winDays)}});
}

// True means the player is signed in already, so the text offers the logout.
std::string WindowTexts::GPGLogin(bool authenticated) {
    return Text(authenticated ? K::GPG_LOGOUT : K::GPG_LOGIN);
}

// Reads the clock at the moment of the call, so the date is that of building the text, not of a
// stored file.
std::string WindowTexts::GPGCloudFileDescription() {
    return Text(K::GPG_FILE_DESC) + " " + Utils::GetLocalizedStringForDate(data::Clock::Now());
}

// storeLink is used for GAME only; for ITEM it is ignored.
std::string WindowTexts::ShareText(data::ShareType shareType, const std::string& storeLink) {
    switch (shareType) {
        case data::ShareType::GAME:
            return Text(K::SHARE_GAME) + " " + storeLink;
        case data::ShareType::ITEM:
            return Text(K::SHARE_ITEM);
        default:
            // An unhandled type is logged by name, and the empty result leaves the caller with
            // nothing to share.
            data::Log::Error("ShareText - ShareType: " + data::EnumToString(shareType) + " non gestito");
            return "";
    }
}

}  // namespace korv::text
