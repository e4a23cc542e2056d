/*
 * Declares builders that turn game records, enum values and plain numbers into finished display
 * strings. The class declares no fields and its methods are static, so a caller needs no instance
 * and passes in whatever a sentence depends on. Each result is returned by value and belongs to
 * the caller: a string kept on screen does not follow a later language switch and has to be asked
 * for again. A method of the same name in a derived class would hide the one here.
 */
#pragma once

#include <string>

#include "data/AuctionType.h"
#include "data/EmployeeType.h"
#include "data/EventEffect.h"
#include "data/PCLevel.h"
#include "data/PCReputation.h"
#include "data/PCSkill.h"

namespace korv::data {
// Forward declarations are enough because the records appear below only as references. A caller
// that passes a derived object where a base is expected must include the full class header, or the
// conversion does not compile. They have to stay in korv::data: declared in korv::text they would
// name different types.
class Article;
class AuctionEvent;
class AuctionSell;
class BaseShop;
class DirectEvent;
class Employee;
class EmployeeTask;
class InventoryItem;
class Item;
class RewardEvent;
class Shop;
}  // namespace korv::data

namespace korv::text {

/// The sentences of the start-of-day journal, the auctions, the start-of-day messages and the
/// notebook. TextManager derives from it, so callers reach each one as TextManager::Name.
class JournalTexts {
public:
    // The type is all this gets, so it cannot tell two employees of the same type apart; texts
    // about one person take the Employee record instead.
    static std::string GetEmployeeName(data::EmployeeType type);
    static std::string GetJobDescription(data::EmployeeType type);
    /// Placeholders are filled in the listed order; "---" for an effect with no description.
    static std::string GenerateEventEffectDescription(data::EventEffect effect, int value, int life,
                                                      const std::string& details);

    static std::string GenerateNPCAdTitle(const data::Employee& employee);
    static std::string GenerateNPCAdDescription(const data::Employee& employee);
    static std::string HireEmployee();
    static std::string NewEmployee(const data::Employee& employee);
    static std::string AlreadyHaveEmployee();
    static std::string NotEnoughWorkingLocations();

    // The title needs one shop, while the description below takes two of the same type: the
    // advertised shop first, the current one second. Swapping them still compiles but turns the
    // sign, and so the colour, of each difference.
    static std::string GenerateShopAdTitle(const data::BaseShop& baseShop);
    /// Draws one Nice variant. Every difference is coloured by its sign alone.
    static std::string GenerateShopAdDescription(const data::BaseShop& baseShop,
                                                 const data::BaseShop& currentShop);
    static std::string ShopRentButton();
    static std::string NewShop();
    static std::string NotEnoughInventorySpace();

    // DirectEventTitle and OngoingEventTitle take the same record, as do their descriptions, so
    // the compiler does not notice when one is called in place of the other.
    static std::string DirectEventTitle(const data::DirectEvent& event);
    static std::string DirectEventDescription(const data::DirectEvent& event);
    // The details arrive as ready text from the caller, next to the event itself.
    static std::string GenerateEventAdDescription(const data::DirectEvent& event, const std::string& details);
    static std::string DummyAdTitle(const data::Article& article);
    static std::string DummyAdDesc(const data::Article& article);
    static std::string GetRewardEffectTitle();
    static std::string GetRewardEffectDescription();
    static std::string RewardAdTitle(const data::RewardEvent& reward);
    static std::string RewardAdDescription(const data::RewardEvent& reward);

    static std::string GetAuctionAdTitle(data::AuctionType type);
    static std::string GetAuctionAdButtonLabel(data::AuctionType type);
    // The caller decides whether the auction is closed to the player and at which level it opens;
    // both come in beside the event.
    static std::string GetAuctionAdDescription(const data::AuctionEvent& auctionEvent, bool isDisabled,
                                               data::PCLevel requiredLevel);
    static std::string GetAuctionWantToSellThisItemTitle();
    static std::string GetAuctionWantToSellThisItemDescription();
    static std::string GetAuctionWantToQuitTitle();
    static std::string GetAuctionWantToQuitDescription();
    static std::string GetAuctionItemSoldOnAuctionTitle();
    static std::string GetAuctionItemSoldOnAuctionDescription();
    static std::string AuctionSellResultTitle();
    static std::string AuctionSellResultDescription(const data::AuctionSell& auctionSell);
    static std::string BidText(int bid);
    /// The name may be the player's nickname: it is shown as typed.
    static std::string GetAuctionBidder(const std::string& name);
    static std::string AuctionEndedTitle();
    // The bidder comes in as a string and not as a record, so the caller settles which name is
    // shown.
    static std::string AuctionEndedDescription(int currentBid, const std::string& currentBidder);
    static std::string AuctionSureToExitTitle();
    static std::string AuctionSureToExitDescription();
    static std::string StartText();

    static std::string JobDone();
    // The three records come in separately and nothing in the signature ties them together: the
    // caller must pass the employee, the item and the task of the same job.
    static std::string JobDoneDescription(const data::Employee& employee,
                                          const data::InventoryItem& inventoryItem,
                                          const data::EmployeeTask& task);
    static std::string JobTaken();
    static std::string JobTakenDescription();
    static std::string PreFailHelpTitle();
    static std::string PreFailHelpDescription(int timesAvailable);

    // The passive and the active text take the same record, so choosing between them is up to the
    // caller.
    static std::string GeneratePassiveNPCEffectDescription(const data::Employee& employee);
    static std::string GenerateActiveNPCEffectDescription(const data::Employee& employee);
    static std::string StopTask();
    static std::string FireEmployee();
    static std::string USureStopTask(const data::Employee& employee);
    static std::string USureFireEmp(const data::Employee& employee);
    static std::string NoHiredEmployees();
    // EmployeeUnderTask and ItemUnderTask both take the task alone; a mix-up between them
    // compiles.
    static std::string EmployeeUnderTask(const data::EmployeeTask& task);

    static std::string JobRequested();
    // The cost is handed in, so the caller must quote the same amount it goes on to charge.
    static std::string JobRequestedDescription(const data::Employee& employee, const data::Item& item,
                                               int cost);
    static std::string BeginTask();
    static std::string ItemUnderTask(const data::EmployeeTask& task);
    static std::string GetTaskName(data::EmployeeType employeeType);
    static std::string NoItemsInInventory();
    static std::string TrashItemTitle();
    static std::string TrashItemDescription();

    /// The running game's weekly-cost modifier comes in from the caller, who holds the running events.
    static std::string GenerateCurrentShopDescription(const data::Shop& shop, int weeklyCostModifier);
    static std::string NoOngoingEvents();
    static std::string OngoingEventTitle(const data::DirectEvent& event);
    static std::string OngoingEventDescription(const data::DirectEvent& event);

    // Both arguments are ints, points first and threshold second: 30 points towards 100 is
    // ExperienceSlider(30, 100), and the reverse compiles as well.
    static std::string ExperienceSlider(int famePoints, int levelThreshold);
    static std::string TopLevelReached();
    static std::string GetLevelName(data::PCLevel level);
    static std::string GetReputationLevelName(data::PCReputation level);
    static std::string AvailableInStartDay();
    static std::string PCSkillIncrementButtonPrefix();
    // Takes the skill's name as display text, unlike ConfirmSkillIncrementDescription, which takes
    // the enum value.
    static std::string SkillIncrementSuccess(const std::string& skillName);
    static std::string MaxPCSkillLevelReached();
    static std::string ConfirmSkillIncrementTitle();
    /// cost is the price of raising the skill from the player's current value.
    static std::string ConfirmSkillIncrementDescription(data::PCSkill skill, int cost);
    static std::string PCStoryNoStory();
    static std::string NextLevelReachedTitle();
    static std::string NextLevelReachedDescription();
};

}  // namespace korv::text
