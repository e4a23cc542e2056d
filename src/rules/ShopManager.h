#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/BaseShop.h"
#include "data/Employee.h"
#include "data/EmployeeTask.h"
#include "data/EmployeeTaskOperations.h"
#include "data/EmployeeType.h"
#include "data/InventoryItem.h"
#include "data/Item.h"
#include "data/Position.h"
#include "data/Quality.h"
#include "data/Rarity.h"
#include "data/Shop.h"
#include "rules/InventoryLookup.h"

namespace korv::rules {

class GameManager;

/// The shop scene's shelves, told when an item enters or leaves the inventory.
class ShopScene {
public:
    virtual ~ShopScene() = default;
    virtual void AddSprite(const data::Item& item) = 0;
    virtual void RemoveSprite(const data::Item& item) = 0;
};

/// The one place where the shop of the running game is read and changed: inventory, staff and
/// their limits, the staff's tasks and their results, moving, and the police's and the mafia's fakes.
/// Holds no game state of its own but the shop-window pictures.
///
/// One instance for the run: the first one made becomes Instance(). Pointers it hands out point
/// into the shop's lists and last until the next change of that list.
class ShopManager final : public InventoryLookup, public data::EmployeeTaskOperations {
public:
    static constexpr int STARTING_SHOP_ID = 1;
    static constexpr int ITEMS_SHOWN_IN_SUBURB_SHOP = 10;
    static constexpr int ITEMS_SHOWN_IN_COMMERCIAL_SHOP = 9;
    static constexpr int ITEMS_SHOWN_IN_DOWNTOWN_SHOP = 9;
    static constexpr int ITEMS_SHOWN_IN_MAINSTREET_SHOP = 7;
    static constexpr int MAXIMUM_ACTIVE_EMPLOYEES = 3;
    static constexpr float FAKE_SEIZED_REWARD_PERCENTAGE = 0.5f;
    static constexpr float MAFIA_SOLD_FAKE_PERCENTAGE_PRICE = 0.5f;
    static constexpr float FORGE_COST_PERCENTAGE = 0.3f;
    /// The cost a forger's result reports when the forgery found no feature and changed nothing.
    static constexpr int FORGERY_FAILED = -1;

    /// Becomes the instance unless one is already in place. The scene may be absent (no shelves).
    explicit ShopManager(GameManager& games, ShopScene* scene = nullptr);
    ~ShopManager() override;
    ShopManager(const ShopManager&) = delete;
    ShopManager& operator=(const ShopManager&) = delete;

    static ShopManager* Instance() { return instance; }

    void SetScene(ShopScene* v) { scene = v; }
    /// The shop-window pictures, one per place; an empty name is an empty place.
    const std::vector<std::string>& ItemsInShop() const { return itemsInShop; }
    /// The shelves patch their places one at a time as items come and go.
    std::vector<std::string>& ItemsInShop() { return itemsInShop; }

    // ---- inventory ----
    const data::InventoryItem* GetInventoryItem(const std::string& inventoryId) override;
    data::InventoryItem* FindInventoryItem(const std::string& inventoryId);
    /// -1 without such an item.
    int GetPricePaid(const std::string& inventoryId);
    int GetNumberOfItemsInInventory();
    bool IsInventoryEmpty();
    bool IsInventoryFull();
    int GetNumberOfFreeInventorySlots();
    bool HasItemInInventoryWithRarity(data::Rarity rarity);
    bool HasItemInInventoryWithAtLeastRarity(data::Rarity rarity);
    bool HasSellableItemInInventory();
    bool HasSellableItemInInventoryWithAtLeastRarity(data::Rarity rarity);
    bool HasKnownFakesInInventory();
    bool HasItemsInConditionInInventory(data::Quality quality);
    /// An item without a task whose quality differs; locked items count.
    bool HasItemsNotTaskedAndNotInCondition(data::Quality quality);
    /// Neither locked nor tasked, in inventory order; known fakes only when asked.
    std::vector<data::InventoryItem*> GetSellableItemsList(bool includeFakes);
    /// A uniform pick of the sellable items, known fakes included; nullptr, without a draw, when none.
    data::InventoryItem* GetRandomSellableItem();
    float GetPercentageOfInventorySellableItems();
    /// The shop-window places of the district; -1 for a value that is no district.
    static int GetShownItemsNumber(data::Position district);
    bool IsShopInDistrict(data::Position district);

    // ---- employees ----
    /// Passive employees, then active ones.
    std::vector<data::Employee> TotalEmployeeList();
    int TotalEmployeeCount();
    bool HasEmployee();
    bool HasEmployee(data::EmployeeType type);
    std::vector<data::Employee> GetEmployeeListByType(data::EmployeeType type);
    data::Employee* GetEmployee(const std::string& employeeId);
    bool HasAvailableEmployeeSlot();
    /// Three of an active type, one of a passive type.
    bool EmployeePositionIsFree(data::EmployeeType type);
    std::vector<data::EmployeeType> GetAvailablePassiveEmployeeTypeList();
    std::vector<data::EmployeeType> GetAvailableActiveEmployeeTypeList();
    float GetCustomerBonusByAdvertiser();

    // ---- tasks ----
    data::EmployeeTask* GetTaskByItem(const data::InventoryItem& item);
    data::EmployeeTask* GetTaskByEmployee(const data::Employee& employee);
    bool ActiveEmployeeHasTask(const data::Employee& employee);
    /// The employees of an active type without a task; empty for a passive type.
    std::vector<data::Employee> GetTaskableEmployeeList(data::EmployeeType type);
    void CancelTask(const data::InventoryItem& item);
    void CancelTask(const data::Employee& employee);
    void RemoveTask(const data::EmployeeTask& task);
    /// Carries out every task whose days have run out and removes them; one result per task, in
    /// order. A task whose employee or item is gone is dropped with an error logged. A treasure is
    /// reported only when a feature was added; a failed forgery reports FORGERY_FAILED.
    std::vector<data::EmployeeTask> ResolveEmployeeTasks();

    // ---- inventory changes ----
    data::InventoryItem& AddItem(const data::Item& item, int pricePaid, int estimatedPrice,
                                 bool identifiedAsCounterfeit);
    /// Removes the item's task and the last item of that id; nothing for an unknown id.
    void RemoveItem(const std::string& inventoryId);
    /// n uniformly chosen items, locked and tasked ones too.
    void RemoveRandomItem(int count);
    void RemoveMostValuableItem();
    void RemoveAllItems();
    void RemoveAllFakes();
    /// Fills the district's shop-window places with the pictures of unlocked items at random.
    void RenderItemsInShop(data::Position district);

    // ---- staff changes ----
    /// Pays the wage unless the hiring is free; an expert or brainwasher resets the day's allowances.
    void Hire(const data::Employee& employee, bool free);
    /// Tasks are left alone; an expert or brainwasher resets the day's allowances.
    void Fire(const data::Employee& employee);
    void LoseEmployee(const data::Employee& employee);
    void LoseAllEmployeesOfType(data::EmployeeType type);
    void LoseAllEmployees();

    // ---- task results ----
    void ExpertEstimate(data::InventoryItem& item) override;
    void GenerateTreasure(data::InventoryItem& item, int level) override;
    void RestoreItem(data::InventoryItem& item) override;
    void ChangeItemQuality(data::InventoryItem& item, int steps);
    void newEstimate(data::InventoryItem& item);
    /// Adds a feature and makes the item a known fake; pays and returns 30 % of the price gain,
    /// rounded up. FORGERY_FAILED, changing and paying nothing, when no feature could be added.
    int ForgeItem(data::InventoryItem& item, int level) override;
    /// What a forgery that raised the final price by `gain` costs: 30 % of it, rounded up exactly.
    static int ForgeCost(std::int64_t gain);
    /// One chance test.
    static bool ExpertQuickEstimateCheckFake();

    // ---- police and mafia ----
    int GetValueOfAllFakesForPolice();
    void SellAllFakesToPolice();
    static int GetPriceOfFakeFromMafia(const data::Item& item);
    void BuyFakeFromMafia(const data::Item& item, int estimatedPrice);

    // ---- the shop ----
    /// Pays and installs the shop; whether the player's level rose.
    bool UpdateShop(const data::BaseShop& baseShop);
    /// The starting shop from the content database, the starting cash and the starting inventory.
    void InitializeForNewGame();
    void InitializeForNewGame(const data::BaseShop& startingShop);
    void GenerateStartingItemList();

private:
    static ShopManager* instance;

    data::Shop& CurrentShop();
    int InventorySize();
    bool IsTasked(const data::InventoryItem& item);
    void RemoveTaskOf(const std::string& employeeId, const std::string& inventoryId);

    GameManager* games;
    ShopScene* scene;
    std::vector<std::string> itemsInShop;
};

}  // namespace korv::rules
