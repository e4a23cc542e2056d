#pragma once

#include <string>

#include "data/NPCSkill.h"
#include "data/NPCType.h"
#include "data/PCSkill.h"
#include "data/ShareType.h"
#include "data/TutorialTip.h"

namespace korv::data {
class Item;
}  // namespace korv::data

namespace korv::text {

/// The sentences of the windows, the help, the scanner and the expert, the item sheet, character
/// creation and the tips, the menus and end of game, the platform services and the credits.
/// TextManager derives from it, so callers reach each one as TextManager::Name.
class WindowTexts {
public:
    static std::string Ok();
    static std::string Continue();
    static std::string Wait();
    static std::string Warning();
    static std::string CongratsTitle();
    static std::string OhNo();
    static std::string OperationInProgress();
    static std::string OperationCompleted();
    static std::string OperationFailed();
    static std::string NotEnoughMoney();
    static std::string NotEnoughInventory();
    /// The notice of a data folder that takes no writes, naming the folder.
    static std::string DataFolderNotWritable(const std::string& folder);

    static std::string PCSkillsHelpTitle();
    static std::string PCSkillsDescription();
    static std::string PCLevRepHelpTitle();
    static std::string PCLevRepHelpDescription();
    static std::string ScanNPCHelpTitle();
    static std::string ScanNPCHelpDescription();
    static std::string MyStoryHelpTitle();
    static std::string MyStoryHelpDescription();
    static std::string GPGMenuHelpTitle();
    /// On the iPhone the sign-in notice of its games service follows.
    static std::string GPGMenuHelpDescription();

    static std::string PCSingleSkillTitle(data::PCSkill skill);
    static std::string PCSingleSkillDescription(data::PCSkill skill);
    static std::string NPCDetailSingleTitle(data::NPCSkill skill);
    static std::string NPCDetailSingleDescription(data::NPCSkill skill);

    static std::string WishMoreInsight();
    /// callExpertAvailable: the day's remaining expert calls of the running game.
    static std::string CallExpert(int callExpertAvailable);
    static std::string ExpertOnDuty();
    static std::string CallexpertWindowTitle();
    static std::string CallExpertWindowDescriptionPrefix(const std::string& itemName);
    static std::string CallExpertFailWindowDescription(const std::string& itemName);
    static std::string CallExpertWindowDescription(int estimate, int myEstimate, bool isRecognizedAsFake,
                                                   const std::string& itemName, bool expertIsMoreCompetent);
    static std::string ExpertRightButton();
    static std::string ExpertWrongButton();

    static std::string ItemDetailsRarity(const data::Item& item);
    static std::string ItemDetailsConditions(const data::Item& item);
    static std::string ItemDetailsEstValue(int estimate);
    static std::string ItemDetailsPaid(int pricePaid);
    /// The player's activity word for the type of the customer at the counter, in its colour.
    static std::string ItemDetailsWhat(data::NPCType customerType);
    /// Builds the item's description first when it has none yet.
    static std::string ScannedItemDescription(data::Item& item, int estimate, int pricePaid);

    static std::string PleaseFillInfo();
    static std::string StillPointsToAssign();
    static std::string TutorialTipTitle();
    static std::string TutorialTipText(data::TutorialTip tip);

    static std::string JustOneMoreDay();
    static std::string MainMenuOverrideSaveTitle();
    static std::string MainMenuOverrideSaveDescription();
    static std::string InfiniteModeTitle();
    static std::string InfiniteModeDescription();
    /// The sequel notice's button: a store's wording on the desktop and Android, fixed labels elsewhere.
    static std::string MainMenuTolmarAnnounced();
    static std::string MainMenuTolmarReleased();
    /// On the phones the cloud-save reminder follows.
    static std::string GetQuitGameDescription();
    static std::string GetBackupLoadedDescription();
    static std::string GetSavegameIssueDescription();
    static std::string WinConditionCashDescription(int winCash);
    static std::string WinConditionDayDescription(int winDays);
    static std::string WinConditionLevelDescription();
    static std::string LoseConditionCashDescription();
    static std::string LoseConditionShopClosedDescription();
    static std::string LoseConditionPrisonDescription();
    static std::string LoseConditionTakenByMafiaDescription();

    static std::string ConnectionProblemDescription();
    static std::string ConnectionChecking();
    static std::string AdRewardFailed();
    static std::string RateUs();
    static std::string GPGWindowNotLoggedIn();
    static std::string GPGLogin(bool authenticated);
    static std::string GPGCloudSelectTitle();
    static std::string GPGCloudDownloadOverrideSaveTitle();
    static std::string GPGCloudDownloadOverrideSaveDescription();
    static std::string GPGCloudDownloadCompletedDescription();
    static std::string GPGCloudUploadCompletedDescription();
    /// The description stored with a cloud save: the text and the clock's date and time.
    static std::string GPGCloudFileDescription();
    static std::string ShareThisGame();
    /// storeLink: the running platform's store link, from the settings. No text for a type with no share.
    static std::string ShareText(data::ShareType shareType, const std::string& storeLink);

    static std::string CreditsProjectBy();
    static std::string CreditsVemrick();
    static std::string CreditsDolp();
    static std::string CreditsGraphicsBy();
    static std::string CreditsMusicBy();
    static std::string CreditsLicense();
    static std::string CreditsSoundBy();
    static std::string CreditsSpanishLoc();
    static std::string CreditsGermanLoc();
    static std::string CreditsFrenchLoc();
    static std::string CreditsPortugueseLoc();
    static std::string CreditsTurkishLoc();
    static std::string CreditsAlphaTesters();
    static std::string CreditsSpecialThanks();
    static std::string CreditsHarstane();
    static std::string CreditsDisclaimer();
    static std::string CreditsBiggestThanks();
    static std::string CreditsFerrowickMotto();
    static std::string CreditsEnough();
};

}  // namespace korv::text
