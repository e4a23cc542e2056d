/*
 * Manages the stock, staff and employee tasks of the shop in the running game, and sets up the
 * shop for a new game. The lists live in the game record and are reached through CurrentShop, so
 * the manager itself keeps little more than its links and the sprite names on display. Tasks refer
 * to items and employees by id, which is why RemoveItem and LoseEmployee also clear the tasks
 * concerned. Finished tasks go through ResolveEmployeeTasks, which lets the employee act on the
 * item and returns the results. Estimates come from PCManager, while purchases and sales of fakes
 * go through GameManager.
 */
#include "rules/ShopManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "data/EmployeeTypeMethods.h"
#include "data/Log.h"
#include "data/Utils.h"
#include "rules/GameManager.h"
#include "rules/ItemGeneratorService.h"
#include "rules/PCManager.h"
#include "rules/PriceMath.h"
#include "storage/DatabaseManager.h"

namespace korv::rules {

using data::Employee;
using data::EmployeeTask;
using data::EmployeeType;
using data::InventoryItem;

// Set by the first manager constructed and cleared by that same one.
ShopManager* ShopManager::instance = nullptr;

namespace {

// Hiring or firing one of these types makes GameManager set the daily employee calls again.
bool ResetsAllowances(EmployeeType type) {
    return type == EmployeeType::EXPERT || type == EmployeeType::BRAINWASHER;
}

// Needed for estimates that depend on the player's own competence. An expert's estimate is static
// in PCManager and works without an instance.
const PCManager& Skills() {
    const PCManager* skills = PCManager::Instance();
    if (!skills)
        throw std::logic_error("No player skills to estimate an item with");
    return *skills;
}

}  // namespace

// A second manager does not replace the first as instance. The scene may be null; AddItem and
// RemoveItem then change the data alone.
ShopManager::ShopManager(GameManager& games, ShopScene* scene) : games(&games), scene(scene) {
    if (!instance)
        instance = this;
}

// The comparison keeps a second manager from clearing the instance when it is destroyed before the
// first.
ShopManager::~ShopManager() {
    if (instance == this)
        instance = nullptr;
}

// Asks the game on each call instead of keeping a reference, so the methods work on whichever shop
// the game holds at that moment.
data::Shop& ShopManager::CurrentShop() {
    return games->Game().Shop();
}

// Without a base shop the capacity is 0, which makes IsInventoryFull true even for an empty list.
int ShopManager::InventorySize() {
    const auto& baseShop = CurrentShop().BaseShop();
    return baseShop ? baseShop->InventorySize() : 0;
}

bool ShopManager::IsTasked(const InventoryItem& item) {
    return GetTaskByItem(item) != nullptr;
}

// ---- inventory ----

const InventoryItem* ShopManager::GetInventoryItem(const std::string& inventoryId) {
    return FindInventoryItem(inventoryId);
}

// The pointer leads into the inventory list itself, so adding or removing an item can invalidate
// it. An empty id is refused at once and matches no item.
InventoryItem* ShopManager::FindInventoryItem(const std::string& inventoryId) {
    if (inventoryId.empty())
        return nullptr;
    for (auto& item : CurrentShop().InventoryList())
        if (item.Id() == inventoryId)
            return &item;
    return nullptr;
}

// -1 means there is no such item. 0 is a real answer, since starting items are added with a price
// of 0.
int ShopManager::GetPricePaid(const std::string& inventoryId) {
    const InventoryItem* item = FindInventoryItem(inventoryId);
    return item ? item->Payed() : -1;
}

int ShopManager::GetNumberOfItemsInInventory() {
    return static_cast<int>(CurrentShop().InventoryList().size());
}

bool ShopManager::IsInventoryEmpty() {
    return CurrentShop().InventoryList().empty();
}

bool ShopManager::IsInventoryFull() {
    return GetNumberOfItemsInInventory() >= InventorySize();
}

// Turns negative when more items are held than the capacity, because AddItem does not check for
// room.
int ShopManager::GetNumberOfFreeInventorySlots() {
    return InventorySize() - GetNumberOfItemsInInventory();
}

bool ShopManager::HasItemInInventoryWithRarity(data::Rarity rarity) {
    return std::ranges::any_of(CurrentShop().InventoryList(), [&](const InventoryItem& item) {
        return item.Item().FinalRarity() == rarity;
    });
}

// Relies on the rarities being declared in ascending order.
bool ShopManager::HasItemInInventoryWithAtLeastRarity(data::Rarity rarity) {
    return std::ranges::any_of(CurrentShop().InventoryList(), [&](const InventoryItem& item) {
        return item.Item().FinalRarity() >= rarity;
    });
}

bool ShopManager::HasSellableItemInInventory() {
    return !GetSellableItemsList(true).empty();
}

bool ShopManager::HasSellableItemInInventoryWithAtLeastRarity(data::Rarity rarity) {
    return std::ranges::any_of(GetSellableItemsList(true), [&](const InventoryItem* item) {
        return item->Item().FinalRarity() >= rarity;
    });
}

// Counts fakes the player knows about; an unrecognized one does not make this true.
bool ShopManager::HasKnownFakesInInventory() {
    return std::ranges::any_of(CurrentShop().InventoryList(), &InventoryItem::IdentifiedAsCounterfeit);
}

bool ShopManager::HasItemsInConditionInInventory(data::Quality quality) {
    return std::ranges::any_of(CurrentShop().InventoryList(),
                               [&](const InventoryItem& item) { return item.Item().Quality() == quality; });
}

// A single item must meet both conditions: no employee is working on it, and its quality differs
// from the one given.
bool ShopManager::HasItemsNotTaskedAndNotInCondition(data::Quality quality) {
    return std::ranges::any_of(CurrentShop().InventoryList(), [&](const InventoryItem& item) {
        return !IsTasked(item) && item.Item().Quality() != quality;
    });
}

// Sellable means neither locked nor tied to a task. Without includeFakes, items recognized as
// fakes are left out as well. The pointers lead into the inventory list, so use them before it
// changes.
std::vector<InventoryItem*> ShopManager::GetSellableItemsList(bool includeFakes) {
    std::vector<InventoryItem*> sellable;
    for (auto& item : CurrentShop().InventoryList())
        if (!item.Locked() && !IsTasked(item) && (includeFakes || !item.IdentifiedAsCounterfeit()))
            sellable.push_back(&item);
    return sellable;
}

// Known fakes can be drawn too. Returns nullptr when nothing is sellable, because there would be
// no index to draw.
InventoryItem* ShopManager::GetRandomSellableItem() {
    const auto sellable = GetSellableItemsList(true);
    if (sellable.empty())
        return nullptr;
    return sellable[static_cast<std::size_t>(
        data::Utils::getRandomIndexForList(static_cast<int>(sellable.size())))];
}

// A fraction of the capacity, not of the items held: 3 sellable items in a shop with room for 12
// give 0.25.
float ShopManager::GetPercentageOfInventorySellableItems() {
    return static_cast<float>(GetSellableItemsList(true).size()) / static_cast<float>(InventorySize());
}

// A position outside the four districts gives -1, which RenderItemsInShop turns into no places at
// all.
int ShopManager::GetShownItemsNumber(data::Position district) {
    switch (district) {
        case data::Position::SUBURB:
            return ITEMS_SHOWN_IN_SUBURB_SHOP;
        case data::Position::COMMERCIAL_DISTRICT:
            return ITEMS_SHOWN_IN_COMMERCIAL_SHOP;
        case data::Position::DOWNTOWN:
            return ITEMS_SHOWN_IN_DOWNTOWN_SHOP;
        case data::Position::MAIN_STREET:
            return ITEMS_SHOWN_IN_MAINSTREET_SHOP;
        default:
            return -1;
    }
}

bool ShopManager::IsShopInDistrict(data::Position district) {
    const auto& baseShop = CurrentShop().BaseShop();
    return baseShop && baseShop->Position() == district;
}

// ---- employees ----

std::vector<Employee> ShopManager::TotalEmployeeList() {
    // Builds a new list of copies, passive employees first. The LoseAll methods depend on that:
    // they walk the copy while the real lists shrink.
    std::vector<Employee> all = CurrentShop().PassiveEmployees();
    const auto& active = CurrentShop().ActiveEmployees();
    all.insert(all.end(), active.begin(), active.end());
    return all;
}

int ShopManager::TotalEmployeeCount() {
    return static_cast<int>(CurrentShop().PassiveEmployees().size() + CurrentShop().ActiveEmployees().size());
}

bool ShopManager::HasEmployee() {
    return TotalEmployeeCount() > 0;
}

bool ShopManager::HasEmployee(EmployeeType type) {
    return !GetEmployeeListByType(type).empty();
}

std::vector<Employee> ShopManager::GetEmployeeListByType(EmployeeType type) {
    std::vector<Employee> ofType;
    for (const auto& employee : TotalEmployeeList())
        if (employee.EmployeeType() == type)
            ofType.push_back(employee);
    return ofType;
}

// Returns a pointer to the stored record, unlike the list methods, which hand out copies. Use this
// one when a change has to last.
Employee* ShopManager::GetEmployee(const std::string& employeeId) {
    for (auto* list : {&CurrentShop().PassiveEmployees(), &CurrentShop().ActiveEmployees()})
        for (auto& employee : *list)
            if (employee.Id() == employeeId)
                return &employee;
    return nullptr;
}

// Without a base shop there are 0 working locations, so no slot is free.
bool ShopManager::HasAvailableEmployeeSlot() {
    const auto& baseShop = CurrentShop().BaseShop();
    return TotalEmployeeCount() < (baseShop ? baseShop->WorkingLocations() : 0);
}

// The limit holds per type: up to MAXIMUM_ACTIVE_EMPLOYEES of one active type, but a single
// employee of a passive type. Working locations are not considered here; HasAvailableEmployeeSlot
// covers those.
bool ShopManager::EmployeePositionIsFree(EmployeeType type) {
    const auto count = static_cast<int>(GetEmployeeListByType(type).size());
    if (data::EmployeeTypeMethods::IsEmployeeActive(type))
        return count < MAXIMUM_ACTIVE_EMPLOYEES;
    return count == 0;
}

std::vector<EmployeeType> ShopManager::GetAvailablePassiveEmployeeTypeList() {
    std::vector<EmployeeType> free;
    for (const EmployeeType type : {EmployeeType::ANALYST, EmployeeType::CLERK, EmployeeType::LUCK,
                                    EmployeeType::PROFILER, EmployeeType::ADVERTISER})
        if (EmployeePositionIsFree(type))
            free.push_back(type);
    return free;
}

std::vector<EmployeeType> ShopManager::GetAvailableActiveEmployeeTypeList() {
    std::vector<EmployeeType> free;
    for (const EmployeeType type :
         {EmployeeType::RESTORER, EmployeeType::EXPERT, EmployeeType::BRAINWASHER, EmployeeType::FORGER})
        if (EmployeePositionIsFree(type))
            free.push_back(type);
    return free;
}

// Reads the level of the first advertiser alone, in keeping with the limit of one that
// EmployeePositionIsFree applies to passive types. Without an advertiser the bonus is 0.
float ShopManager::GetCustomerBonusByAdvertiser() {
    const auto advertisers = GetEmployeeListByType(EmployeeType::ADVERTISER);
    if (advertisers.empty())
        return 0.0f;
    return data::EmployeeTypeMethods::GetAdvertiserCustomerBonus(advertisers.front().Level());
}

// ---- tasks ----

EmployeeTask* ShopManager::GetTaskByItem(const InventoryItem& item) {
    // Returns the first task that names the item, as a pointer into the task list that is good
    // until the list changes.
    for (auto& task : CurrentShop().EmployeeTasks())
        if (task.InventoryItemId() == item.Id())
            return &task;
    return nullptr;
}

EmployeeTask* ShopManager::GetTaskByEmployee(const Employee& employee) {
    for (auto& task : CurrentShop().EmployeeTasks())
        if (task.EmployeeId() == employee.Id())
            return &task;
    return nullptr;
}

bool ShopManager::ActiveEmployeeHasTask(const Employee& employee) {
    return GetTaskByEmployee(employee) != nullptr;
}

// Passive types give an empty list, as they take no tasks. For active types the result holds
// copies of the employees who have no task at present.
std::vector<Employee> ShopManager::GetTaskableEmployeeList(EmployeeType type) {
    std::vector<Employee> taskable;
    if (!data::EmployeeTypeMethods::IsEmployeeActive(type))
        return taskable;
    for (const auto& employee : GetEmployeeListByType(type))
        if (!ActiveEmployeeHasTask(employee))
            taskable.push_back(employee);
    return taskable;
}

// An item without a task is left as it is, so callers need not check first.
void ShopManager::CancelTask(const InventoryItem& item) {
    if (const EmployeeTask* task = GetTaskByItem(item))
        RemoveTask(*task);
}

void ShopManager::CancelTask(const Employee& employee) {
    if (const EmployeeTask* task = GetTaskByEmployee(employee))
        RemoveTask(*task);
}

void ShopManager::RemoveTask(const EmployeeTask& task) {
    RemoveTaskOf(task.EmployeeId(), task.InventoryItemId());
}

// Both ids must match. They may belong to the very task being erased, so they are read during the
// search and not after the erase.
void ShopManager::RemoveTaskOf(const std::string& employeeId, const std::string& inventoryId) {
    auto& tasks = CurrentShop().EmployeeTasks();
    const auto found = std::ranges::find_if(tasks, [&](const EmployeeTask& task) {
        return task.EmployeeId() == employeeId && task.InventoryItemId() == inventoryId;
    });
    if (found != tasks.end())
        tasks.erase(found);
}

// Handles tasks whose life has run out. With lives of 0, 2 and 1, the first is resolved and the
// other two stay in the list. This method does not count lives down.
std::vector<EmployeeTask> ShopManager::ResolveEmployeeTasks() {
    std::vector<EmployeeTask> results;
    data::Game& game = games->Game();
    // Walks a copy, so the loop holds even if the task list changes while a task is being
    // resolved.
    for (const EmployeeTask& task : std::vector<EmployeeTask>(CurrentShop().EmployeeTasks())) {
        if (task.Life() > 0)
            continue;
        InventoryItem* item = FindInventoryItem(task.InventoryItemId());
        const Employee* employee = GetEmployee(task.EmployeeId());
        if (!item || !employee) {
            // A save made elsewhere may hold a task whose item was sold or whose employee left.
            data::Log::Error("Dropping the task of employee " + task.EmployeeId() + " on item " +
                             task.InventoryItemId() + ": " + (item ? "the employee" : "the item") +
                             " no longer exists");
            // Skipping is enough here: the task's life is already 0 or less, so the erase after
            // the loop removes it. It does not appear in the results.
            continue;
        }
        // Decided before ResolveTask, which takes the answer as an argument. The chance is drawn
        // last, so it is not used up for other employee types or for items that cannot hide a
        // treasure.
        const bool treasureChance = employee->EmployeeType() == EmployeeType::EXPERT &&
                                    item->Item().CanHaveHiddenTreasure() && employee->CheckForTreasure();
        const int cost = employee->ResolveTask(*item, treasureChance, *this);
        game.GameStats().IncrementEmployeeCompletedTask(employee->EmployeeType());
        EmployeeTask result;
        result.SetEmployeeId(task.EmployeeId());
        result.SetInventoryItemId(task.InventoryItemId());
        result.SetLife(0);
        result.SetCost(cost);
        // Only a treasure that was really added is announced.
        result.SetTreasure(treasureChance && (item->Item().HasContext() || item->Item().HasPersonality()));
        results.push_back(result);
    }
    // Removes the resolved and the dropped tasks together, after the loop has finished with them.
    std::erase_if(CurrentShop().EmployeeTasks(), [](const EmployeeTask& task) { return task.Life() <= 0; });
    return results;
}

// ---- inventory changes ----

InventoryItem& ShopManager::AddItem(const data::Item& item, int pricePaid, int estimatedPrice,
                                    bool identifiedAsCounterfeit) {
    // Neither checks for room nor takes any money; pricePaid is just recorded on the item. The
    // returned reference leads into the inventory list and may not survive the next change to it.
    InventoryItem added;
    added.SetItem(item);
    added.SetPayed(pricePaid);
    added.SetEstimatedPrice(estimatedPrice);
    added.SetIdentifiedAsCounterfeit(identifiedAsCounterfeit);
    InventoryItem& stored = CurrentShop().InventoryList().emplace_back(std::move(added));
    if (scene)
        scene->AddSprite(stored.Item());
    return stored;
}

// Removes the item together with its tasks and its sprite. An unknown id leaves the inventory
// alone.
void ShopManager::RemoveItem(const std::string& inventoryId) {
    const std::string id = inventoryId;  // the caller's text may live in the item removed
    auto& inventory = CurrentShop().InventoryList();
    // Without this, a task could outlive its item and would be dropped with an error in
    // ResolveEmployeeTasks.
    std::erase_if(CurrentShop().EmployeeTasks(),
                  [&](const EmployeeTask& task) { return task.InventoryItemId() == id; });
    // Searches from the back, so if two items shared an id, the one added later would go.
    const auto found = std::find_if(inventory.rbegin(), inventory.rend(),
                                    [&](const InventoryItem& item) { return item.Id() == id; });
    if (found == inventory.rend())
        return;
    // Moved out before the erase because the scene still needs the item afterwards.
    const InventoryItem removed = std::move(*found);
    // A reverse iterator's base lies one element further on, hence the step with next: for the
    // last of three items this gives index 2, the item itself.
    inventory.erase(std::next(found).base());
    if (!removed.Locked() && scene)
        scene->RemoveSprite(removed.Item());
}

// Draws a new index on each pass because the list has shrunk. A count above the stock simply
// empties it, and locked or tasked items can be hit as well.
void ShopManager::RemoveRandomItem(int count) {
    for (int i = 0; i < count && !IsInventoryEmpty(); ++i) {
        const int index = data::Utils::getRandomIndexForList(GetNumberOfItemsInInventory());
        RemoveItem(CurrentShop().InventoryList()[static_cast<std::size_t>(index)].Id());
    }
}

// Compares the final price and not the player's estimate, so the item lost may not be the one that
// looks dearest to the player.
void ShopManager::RemoveMostValuableItem() {
    const auto& inventory = CurrentShop().InventoryList();
    if (inventory.empty())
        return;
    // max_element keeps the first of equal prices.
    const auto most = std::ranges::max_element(inventory, [](const InventoryItem& a, const InventoryItem& b) {
        return a.Item().FinalPrice() < b.Item().FinalPrice();
    });
    RemoveItem(most->Id());
}

// Walks a copy and goes through RemoveItem for each entry, so that tasks and sprites disappear
// along with the items.
void ShopManager::RemoveAllItems() {
    for (const auto& item : std::vector<InventoryItem>(CurrentShop().InventoryList()))
        RemoveItem(item.Id());
}

void ShopManager::RemoveAllFakes() {
    for (const auto& item : std::vector<InventoryItem>(CurrentShop().InventoryList()))
        if (item.IdentifiedAsCounterfeit())
            RemoveItem(item.Id());
}

// Rebuilds the display from nothing. The max turns the -1 of an unknown district into 0; cast
// directly, it would become a huge size.
void ShopManager::RenderItemsInShop(data::Position district) {
    itemsInShop.assign(static_cast<std::size_t>(std::max(0, GetShownItemsNumber(district))), std::string());
    std::vector<const InventoryItem*> candidates;
    for (const auto& item : CurrentShop().InventoryList())
        if (!item.Locked())
            candidates.push_back(&item);
    std::vector<std::size_t> freePlaces;
    for (std::size_t place = 0; place < itemsInShop.size(); ++place)
        freePlaces.push_back(place);
    // Each pass pairs a random item with a random free place and strikes both off, so neither is
    // used twice. With 10 unlocked items and 4 places, 4 are shown; with 2 items, 2 places remain
    // blank.
    while (!candidates.empty() && !freePlaces.empty()) {
        const auto candidate =
            static_cast<std::size_t>(data::Utils::getRandomIndexForList(static_cast<int>(candidates.size())));
        const auto place =
            static_cast<std::size_t>(data::Utils::getRandomIndexForList(static_cast<int>(freePlaces.size())));
        const auto& baseItem = candidates[candidate]->Item().BaseItem();
        itemsInShop[freePlaces[place]] = baseItem ? baseItem->SpriteName() : std::string();
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(candidate));
        freePlaces.erase(freePlaces.begin() + static_cast<std::ptrdiff_t>(place));
    }
}

// ---- staff changes ----

void ShopManager::Hire(const Employee& employee, bool free) {
    // Adds the employee without checking position, slot or cash, so callers need to ask
    // EmployeePositionIsFree and HasAvailableEmployeeSlot beforehand.
    if (data::EmployeeTypeMethods::IsEmployeeActive(employee.EmployeeType())) {
        CurrentShop().ActiveEmployees().push_back(employee);
        // Comes after the employee has joined the list, so the allowances are set with the new
        // staff in place.
        if (ResetsAllowances(employee.EmployeeType()))
            games->SetDailyEmployeeCallsAvailable();
    } else {
        CurrentShop().PassiveEmployees().push_back(employee);
    }
    if (!free)
        games->Game().Pay(employee.Cost());
}

// Leaves any task of the employee in the list; LoseEmployee cancels it first. When nobody with
// that id is employed, the allowances stay untouched too.
void ShopManager::Fire(const Employee& employee) {
    const EmployeeType type = employee.EmployeeType();
    auto& list = data::EmployeeTypeMethods::IsEmployeeActive(type) ? CurrentShop().ActiveEmployees()
                                                                   : CurrentShop().PassiveEmployees();
    // Type and id are copied up front because the record passed in may be the list entry that is
    // erased.
    const std::string id = employee.Id();
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [&](const Employee& hired) { return hired.Id() == id; });
    if (found == list.rend())
        return;
    list.erase(std::next(found).base());
    if (ResetsAllowances(type))
        games->SetDailyEmployeeCallsAvailable();
}

void ShopManager::LoseEmployee(const Employee& employee) {
    const Employee leaving = employee;  // the caller's record may live in the list changed
    CancelTask(leaving);
    Fire(leaving);
}

// TotalEmployeeList returns copies, so erasing from the real lists does not disturb this loop.
void ShopManager::LoseAllEmployeesOfType(EmployeeType type) {
    for (const auto& employee : TotalEmployeeList())
        if (employee.EmployeeType() == type)
            LoseEmployee(employee);
}

void ShopManager::LoseAllEmployees() {
    for (const auto& employee : TotalEmployeeList())
        LoseEmployee(employee);
}

// ---- task results ----

void ShopManager::ExpertEstimate(InventoryItem& item) {
    // The old estimate has to be saved before the next line overwrites it.
    item.SetPreviousEstimatedPrice(item.EstimatedPrice());
    item.SetEstimatedPrice(PCManager::EstimatePriceForItemByExpert(item.Item()));
    // From now on newEstimate asks for an expert's estimate for this item instead of the player's.
    item.SetEstimatedByExpert(true);
    // An expert always recognises a fake.
    item.SetIdentifiedAsCounterfeit(!item.Item().Authentic());
}

// Does not report whether a feature was added. ResolveEmployeeTasks finds out by looking for a
// context or personality on the item.
void ShopManager::GenerateTreasure(InventoryItem& item, int level) {
    ItemGeneratorService::AddSpecialFeature(item.Item(), level);
}

// Three steps span the whole scale of four qualities, so even a TERRIBLE item ends at VERY_GOOD.
void ShopManager::RestoreItem(InventoryItem& item) {
    ChangeItemQuality(item, 3);
}

// Negative steps lower the quality. The result is held to the scale, so one step up from VERY_GOOD
// stays there.
void ShopManager::ChangeItemQuality(InventoryItem& item, int steps) {
    const int quality =
        std::clamp(static_cast<int>(item.Item().Quality()) + steps, static_cast<int>(data::Quality::TERRIBLE),
                   static_cast<int>(data::Quality::VERY_GOOD));
    item.Item().SetQuality(static_cast<data::Quality>(quality));
    // The order matters: the final price follows from the new quality, and the new estimate
    // follows from the final price.
    item.Item().AssignFinalPrice();
    newEstimate(item);
}

// Keeps the kind of estimate the item already had. The 0 means the player's current competence is
// used, and the outcome may be 0 if the player cannot estimate the item.
void ShopManager::newEstimate(InventoryItem& item) {
    item.SetPreviousEstimatedPrice(item.EstimatedPrice());
    item.SetEstimatedPrice(item.EstimatedByExpert() ? PCManager::EstimatePriceForItemByExpert(item.Item())
                                                    : Skills().EstimatePriceForItem(item.Item(), 0, false));
}

namespace {

constexpr std::int64_t FORGE_COST_HUNDREDTHS =
    static_cast<std::int64_t>(ShopManager::FORGE_COST_PERCENTAGE * 100.0f + 0.5f);

}  // namespace

// Rounds up to the next whole amount. At 30 hundredths, a gain of 101 gives 3030, thus 30 plus 1
// for the remainder, 31. A negative gain has no positive remainder, so -3030 gives -30. The clamp
// holds the result within int.
int ShopManager::ForgeCost(std::int64_t gain) {
    // In whole hundredths: the single-precision product would put a gain of 100 at 31.
    const std::int64_t hundredths = gain * FORGE_COST_HUNDREDTHS;
    const std::int64_t cost = hundredths / 100 + (hundredths % 100 > 0 ? 1 : 0);
    return static_cast<int>(std::clamp<std::int64_t>(cost, INT_MIN, INT_MAX));
}

// Adds a feature to the item and charges a share of the price it gains. At a rate of 0.3, a rise
// from 200 to 300 costs 30, and an item bought for 50 then counts as paid with 80.
int ShopManager::ForgeItem(InventoryItem& item, int level) {
    // Read before the feature is added, as the old price cannot be recovered afterwards.
    const int priceBefore = item.Item().FinalPrice();
    if (!ItemGeneratorService::AddSpecialFeature(item.Item(), level))
        return FORGERY_FAILED;
    item.Item().SetAuthentic(false);
    // The player knows about the forgery, so the item now counts among the known fakes that the
    // police methods handle.
    item.SetIdentifiedAsCounterfeit(true);
    newEstimate(item);
    // Widened to 64 bits before subtracting, so the difference of two int prices cannot overflow.
    const int cost = ForgeCost(static_cast<std::int64_t>(item.Item().FinalPrice()) - priceBefore);
    games->Game().Pay(cost);
    item.SetPayed(item.Payed() + cost);
    return cost;
}

// Looks at no item: it is one draw at a fixed rate, whereas ExpertEstimate recognizes a fake
// without any draw.
bool ShopManager::ExpertQuickEstimateCheckFake() {
    return data::Utils::probabilityCheck(
        data::EmployeeTypeMethods::EXPERT_QUICK_ESTIMATE_RECOGNIZE_FAKE_PERCENTAGE);
}

// ---- police and mafia ----

namespace {

// Rounds up per item. At a rate of 0.25, a price of 101 gives 25.25 and so 26.
int PolicePrice(const InventoryItem& item) {
    return static_cast<int>(
        std::ceil(static_cast<float>(item.Item().FinalPrice()) * ShopManager::FAKE_SEIZED_REWARD_PERCENTAGE));
}

}  // namespace

// Sums the rounded prices, so the total matches what SellAllFakesToPolice asks item by item: two
// such fakes make 52, not 51.
int ShopManager::GetValueOfAllFakesForPolice() {
    int value = 0;
    for (const auto& item : CurrentShop().InventoryList())
        if (item.IdentifiedAsCounterfeit())
            value += PolicePrice(item);
    return value;
}

void ShopManager::SellAllFakesToPolice() {
    // Works on a copy, so the loop is unaffected when a sale takes the item out of the inventory.
    for (const auto& item : std::vector<InventoryItem>(CurrentShop().InventoryList()))
        if (item.IdentifiedAsCounterfeit())
            games->Sell(item, PolicePrice(item), false, true);
}

// Rounds twice: first to a whole number, with halves going to even (12.5 becomes 12), then up to
// the next price step.
int ShopManager::GetPriceOfFakeFromMafia(const data::Item& item) {
    const int half =
        PriceMath::Rounded(static_cast<float>(item.FinalPrice()) * MAFIA_SOLD_FAKE_PERCENTAGE_PRICE);
    return data::Utils::GetPriceRoundedByIncrement(half, 0, true);
}

void ShopManager::BuyFakeFromMafia(const data::Item& item, int estimatedPrice) {
    games->Buy(item, GetPriceOfFakeFromMafia(item), estimatedPrice, true, false);
}

// ---- the shop ----

bool ShopManager::UpdateShop(const data::BaseShop& baseShop) {
    return games->BuyShop(baseShop);
}

// Finds the starting shop before anything in the game is changed, so a missing database or shop
// throws with the game still untouched.
void ShopManager::InitializeForNewGame() {
    storage::DatabaseManager* database = storage::DatabaseManager::Instance();
    if (!database)
        throw std::logic_error("No content database to find the starting shop in");
    const auto startingShop = database->GetDataService().FindBaseShop(STARTING_SHOP_ID);
    if (!startingShop)
        throw std::runtime_error("The content has no starting shop " + std::to_string(STARTING_SHOP_ID));
    InitializeForNewGame(*startingShop);
}

void ShopManager::InitializeForNewGame(const data::BaseShop& startingShop) {
    CurrentShop().SetBaseShop(startingShop);
    games->Game().InitializeCash(0);
    GenerateStartingItemList();
}

void ShopManager::GenerateStartingItemList() {
    // Clears the list directly, so unlike RemoveAllItems it touches neither tasks nor sprites.
    CurrentShop().InventoryList().clear();
    const data::Item reward = ItemGeneratorService::generateRewardStartingItem();
    // The reward item gets an expert's estimate, while the items in the loop below are judged with
    // the player's competence and therefore need a PCManager instance.
    AddItem(reward, 0, PCManager::EstimatePriceForItemByExpert(reward), false);
    for (const data::Item& item : ItemGeneratorService::generateStartingItems())
        AddItem(item, 0, Skills().EstimatePriceForItem(item, 0, false), false);
}

}  // namespace korv::rules
