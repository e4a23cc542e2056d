/*
 * Supplies in-memory fakes and a ready-made game for tests of the story and event rules. The two
 * fakes take the place of content lookup and employee generation: they answer with preset data,
 * draw nothing at random, and keep what they were asked so that a test can check the request as
 * well as the result. The encounter builder makes a dialogue that can be started and finished in
 * one answer. The game object starts a new game in its constructor and then fits out the shop, so
 * a test can add items and staff through it straight away.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ShopFixtures.h"
#include "data/Employee.h"
#include "data/Encounter.h"
#include "rules/EmployeeGenerator.h"
#include "rules/GameManager.h"
#include "rules/ItemGeneratorService.h"
#include "rules/PCManager.h"
#include "rules/ShopManager.h"
#include "rules/StoryContent.h"

namespace korv::rules::test {

/// Fixed encounters and one event row handed out for every pick, recording what was asked.
class FakeStoryContent final : public StoryContent {
public:
    std::vector<std::shared_ptr<const data::Encounter>> encounters;
    std::optional<data::DirectEvent> event;
    // Overwritten by each request, so only the latest one can be checked, whereas
    // FakeEmployeeGenerator appends to its list.
    std::vector<data::EventCondition> askedConditions;
    // Stays empty until the first request, which tells "never asked" apart from "asked for an
    // event that is not positive".
    std::optional<bool> askedPositive;

    std::vector<std::shared_ptr<const data::Encounter>> FindAllEncounter() override { return encounters; }
    std::optional<data::DirectEvent> FindRandomDirectEvent(
        const std::vector<data::EventCondition>& conditions, bool isPositive, bool) override {
        askedConditions = conditions;
        askedPositive = isPositive;
        return event;
    }
};

/// A plain employee of the asked type, level 1.
class FakeEmployeeGenerator final : public EmployeeGenerator {
public:
    std::vector<bool> askedActive;
    data::Employee GenerateNewEmployee(bool active, int, data::EmployeeType type) override {
        askedActive.push_back(active);
        data::Employee employee;
        employee.SetEmployeeType(type);
        employee.SetLevel(1);
        return employee;
    }
};

/// An encounter with one start step whose single answer ends it.
inline data::Encounter MakeEncounter(int id, bool priority = false, int frequency = 10) {
    // The other ids follow from the encounter's: id 3 gives start step 30 and answer 300, so
    // different non-zero ids keep the steps of several encounters apart.
    data::Encounter encounter;
    encounter.SetId(id);
    encounter.SetHasPriority(priority);
    encounter.SetFrequency(frequency);
    encounter.SetNpcKey(data::EncounterNPC::POLICEMAN);
    data::Dialogue start;
    start.SetId(id * 10);
    start.SetEncounterId(id);
    start.SetIsStart(true);
    data::DialogueChoice bye;
    bye.SetId(id * 100);
    bye.SetDialogueId(start.Id());
    bye.SetNextDialogueId(data::DialogueChoice::NEXT_DIALOGUE_FINAL_ID);
    start.ChoiceList().push_back(bye);
    encounter.DialogueMap().Add(start.Id(), start);
    return encounter;
}

/// A new game in a shop of 20 places and 8 working places, with 100,000 cash, and the managers
/// the story and the events reach; the item generator reads fixed rows.
class StoryGame {
public:
    StoryGame() {
        // The new game comes first, since the shop and the cash set below belong to it.
        manager.StartNewGame();
        data::BaseShop premises;
        premises.SetId(1);
        premises.SetInventorySize(20);
        premises.SetWorkingLocations(8);
        premises.SetPosition(data::Position::MAIN_STREET);
        Game().Shop().SetBaseShop(premises);
        Game().InitializeCash(100'000);
    }

    data::Game& Game() { return manager.Game(); }

    data::InventoryItem& Own(data::Rarity rarity, data::Quality quality = data::Quality::GOOD,
                             bool knownFake = false) {
        data::Item item;
        item.SetBaseItem(content.baseItems[rarity][0]);
        item.SetQuality(quality);
        item.SetAuthentic(!knownFake);
        item.SetDating(1950);
        // These two calls take no arguments and work from what the item already holds, so they
        // stay after the setters.
        item.AssignFinalRarity();
        item.AssignFinalPrice();
        return shop.AddItem(item, 50, 0, knownFake);
    }

    data::Employee& Employ(data::EmployeeType type) {
        data::Employee employee;
        employee.SetEmployeeType(type);
        employee.SetLevel(1);
        shop.Hire(employee, true);
        // Hands back the shop's own record, looked up by id, rather than the local one, so that
        // changes reach the game. The hire must have succeeded.
        return *shop.GetEmployee(employee.Id());
    }

    FakeItemContent content = FakeItemContent::Full();
    // Members are built in the order they are declared, so the fixed rows are in place before the
    // manager exists and before the constructor body starts the game.
    ScopedItemContent scopedContent{content};
    GameManager manager;
    ShopManager shop{manager};
    PCManager skills{manager};
};

}  // namespace korv::rules::test
