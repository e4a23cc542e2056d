/*
 * Checks employee wages, task figures, errors and dispatch against tables of expected results.
 * Builders make an employee or item with just the properties a case needs, and ErrorOf turns an
 * exception into its message so that failures compare as text. Outside effects are replaced: a
 * scripted stream supplies the treasure draws, a recording object takes the shop operations and a
 * log capture holds error lines. The last tests cover lookups keyed by employee type alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Employee.h"
#include "data/EmployeeTaskOperations.h"
#include "data/EmployeeTypeMethods.h"
#include "data/Guid.h"
#include "data/InventoryItem.h"
#include "data/Log.h"
#include "data/RandomStream.h"
#include "data/Utils.h"

using namespace korv::data;

namespace {

// Nothing is validated here: tests pass levels 0 and 4 and type 9, and expect the error from the
// method queried afterwards. A setter that rejected them would change the message ErrorOf sees.
Employee MakeEmployee(EmployeeType type, int level) {
    Employee employee;
    employee.SetEmployeeType(type);
    employee.SetLevel(level);
    return employee;
}

Item MakeItem(int finalPrice, Quality quality, Rarity finalRarity = Rarity::COMMON) {
    Item item;
    item.SetFinalPrice(finalPrice);
    item.SetQuality(quality);
    item.SetFinalRarity(finalRarity);
    return item;
}

// Returns "no error" when the call completes, so a missing exception fails the text comparison
// with a readable value. The message is copied into the result before the exception object is
// destroyed.
template <class F>
std::string ErrorOf(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// All four operations append to one list, so a test can check their order across operations as
// well as the levels passed. ForgeItem returns a distinctive 321, which lets a test see that value
// handed back.
class RecordingOperations final : public EmployeeTaskOperations {
public:
    int ForgeItem(InventoryItem&, int level) override {
        calls.push_back("ForgeItem " + std::to_string(level));
        return 321;
    }
    void RestoreItem(InventoryItem&) override { calls.push_back("RestoreItem"); }
    void GenerateTreasure(InventoryItem&, int level) override {
        calls.push_back("GenerateTreasure " + std::to_string(level));
    }
    void ExpertEstimate(InventoryItem&) override { calls.push_back("ExpertEstimate"); }
    std::vector<std::string> calls;
};

}  // namespace

TEST(EmployeeTest, ANewEmployeeHasItsOwnGuid) {
    const Employee a, b;
    EXPECT_TRUE(Guid::IsWellFormed(a.Id()));
    EXPECT_NE(a.Id(), b.Id());
}

TEST(EmployeeTest, WagesByTypeAndLevel) {
    // Wages are indexed by level - 1, and each level costs five times the one below: a level 2
    // brainwasher takes wages[1], 4000, against 800 at level 1.
    const struct {
        EmployeeType type;
        int wages[3];
    } cases[] = {
        {EmployeeType::ANALYST, {400, 2000, 10000}},    {EmployeeType::CLERK, {400, 2000, 10000}},
        {EmployeeType::LUCK, {400, 2000, 10000}},       {EmployeeType::PROFILER, {400, 2000, 10000}},
        {EmployeeType::ADVERTISER, {500, 2500, 12500}}, {EmployeeType::EXPERT, {600, 3000, 15000}},
        {EmployeeType::RESTORER, {600, 3000, 15000}},   {EmployeeType::BRAINWASHER, {800, 4000, 20000}},
        {EmployeeType::FORGER, {600, 3000, 15000}},
    };
    for (const auto& c : cases)
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(MakeEmployee(c.type, level).GetFinalCost(), c.wages[level - 1])
                << EnumName(c.type) << level;
    EXPECT_EQ(ErrorOf([] { MakeEmployee(EmployeeType::CLERK, 4).GetFinalCost(); }),
              "Unhandled level 4 for EmployeeType CLERK");
    EXPECT_EQ(ErrorOf([] { MakeEmployee(static_cast<EmployeeType>(9), 1).GetFinalCost(); }),
              "Unkown cost for EmployeeType 9");
}

TEST(EmployeeTest, DailyAllowancesAreTheLevelOfTheirOwnType) {
    EXPECT_EQ(MakeEmployee(EmployeeType::EXPERT, 3).GetCallExpertPerDay(), 3);
    EXPECT_EQ(MakeEmployee(EmployeeType::BRAINWASHER, 2).GetBrainwashPerDay(), 2);
    EXPECT_EQ(ErrorOf([] { MakeEmployee(EmployeeType::RESTORER, 1).GetCallExpertPerDay(); }),
              "Calling CallExpertPerDay on a RESTORER");
    EXPECT_EQ(ErrorOf([] { MakeEmployee(EmployeeType::EXPERT, 0).GetCallExpertPerDay(); }),
              "Unknown CallExpertPerDay level 0");
    EXPECT_EQ(ErrorOf([] { MakeEmployee(EmployeeType::EXPERT, 1).GetBrainwashPerDay(); }),
              "Calling BrainwashCallPerDay on a EXPERT");
}

// The expert rows hold quality at GOOD and vary rarity and level, while the restorer rows get
// shorter as quality improves. The forger rows lose one day per level, 7, 6 and 5, although their
// items differ.
TEST(EmployeeTest, TaskLife) {
    const struct {
        EmployeeType type;
        int level;
        Quality quality;
        Rarity rarity;
        int days;
    } cases[] = {
        {EmployeeType::EXPERT, 1, Quality::GOOD, Rarity::EPIC, 3},
        {EmployeeType::EXPERT, 2, Quality::GOOD, Rarity::LEGENDARY, 3},
        {EmployeeType::EXPERT, 3, Quality::GOOD, Rarity::MYTHIC, 2},
        {EmployeeType::EXPERT, 3, Quality::GOOD, Rarity::RARE, 1},
        {EmployeeType::RESTORER, 1, Quality::TERRIBLE, Rarity::COMMON, 6},
        {EmployeeType::RESTORER, 2, Quality::BAD, Rarity::COMMON, 4},
        {EmployeeType::RESTORER, 3, Quality::GOOD, Rarity::COMMON, 2},
        {EmployeeType::RESTORER, 3, Quality::VERY_GOOD, Rarity::MYTHIC, 1},
        {EmployeeType::FORGER, 1, Quality::TERRIBLE, Rarity::MYTHIC, 7},
        {EmployeeType::FORGER, 2, Quality::GOOD, Rarity::COMMON, 6},
        {EmployeeType::FORGER, 3, Quality::GOOD, Rarity::COMMON, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeEmployee(c.type, c.level).GetTaskLife(MakeItem(100, c.quality, c.rarity)), c.days)
            << EnumName(c.type) << c.level;
    EXPECT_EQ(
        ErrorOf([] { MakeEmployee(EmployeeType::BRAINWASHER, 1).GetTaskLife(MakeItem(1, Quality::GOOD)); }),
        "GetTaskLife non definita per employeeType BRAINWASHER");
}

TEST(EmployeeTest, TaskCost) {
    // An expert costs 5% of the final price, with exact halves going to the even neighbour, so
    // half-up rounding would fail the row for 50. For a restorer the share depends on quality: 90
    // of 300 for BAD, but 60 of 1000 for GOOD.
    const struct {
        EmployeeType type;
        int finalPrice;
        Quality quality;
        int cost;
    } cases[] = {
        {EmployeeType::EXPERT, 1000, Quality::GOOD, 50},
        {EmployeeType::EXPERT, 50, Quality::GOOD, 2},  // 2.5 halves to even
        {EmployeeType::EXPERT, 70, Quality::GOOD, 4},  // 3.5 halves to even
        {EmployeeType::RESTORER, 300, Quality::BAD, 90},
        {EmployeeType::RESTORER, 300, Quality::TERRIBLE,
         270},  // 300 / 0.3 * 1.2 = 1200, minus 300, times 0.3
        {EmployeeType::RESTORER, 1000, Quality::GOOD, 60},
        {EmployeeType::RESTORER, 4567, Quality::VERY_GOOD, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeEmployee(c.type, 1).GetTaskCost(MakeItem(c.finalPrice, c.quality)), c.cost)
            << EnumName(c.type) << " " << c.finalPrice;
    EXPECT_EQ(
        ErrorOf([] { MakeEmployee(EmployeeType::FORGER, 1).GetTaskCost(MakeItem(100, Quality::GOOD)); }),
        "No task cost for empType FORGER");
}

TEST(EmployeeTest, TreasureChanceIsFourPercentPerLevelAndOnlyExpertsDraw) {
    ScriptedRandom scripted;
    scripted.PushValues({0.04f, 0.041f, 0.12f, 0.13f});
    // Declared after the scripted stream so that it is destroyed first and never outlasts the
    // stream it was given.
    ScopedRandomStream scope(scripted);
    // A draw equal to the threshold still wins: level 1 accepts 0.04 and refuses 0.041. Values are
    // consumed in order, so moving a call changes the draws of the others. The forger must return
    // without drawing, which is why five calls leave a count of 4.
    EXPECT_TRUE(MakeEmployee(EmployeeType::EXPERT, 1).CheckForTreasure());
    EXPECT_FALSE(MakeEmployee(EmployeeType::EXPERT, 1).CheckForTreasure());
    EXPECT_TRUE(MakeEmployee(EmployeeType::EXPERT, 3).CheckForTreasure());
    EXPECT_FALSE(MakeEmployee(EmployeeType::EXPERT, 3).CheckForTreasure());
    EXPECT_FALSE(MakeEmployee(EmployeeType::FORGER, 3).CheckForTreasure());
    EXPECT_EQ(scripted.DrawCount(), 4);
}

// The boolean decides whether an expert turns up a treasure: with true the level 3 expert records
// GenerateTreasure and then ExpertEstimate, with false only the estimate. That is how four calls
// leave five entries. The restorer also gets true and still only restores.
TEST(EmployeeTest, ResolvingATaskCallsTheShopOperationsOfTheProfession) {
    InventoryItem item;
    RecordingOperations operations;
    EXPECT_EQ(MakeEmployee(EmployeeType::FORGER, 2).ResolveTask(item, false, operations), 321);
    EXPECT_EQ(MakeEmployee(EmployeeType::RESTORER, 1).ResolveTask(item, true, operations), 0);
    EXPECT_EQ(MakeEmployee(EmployeeType::EXPERT, 3).ResolveTask(item, true, operations), 0);
    EXPECT_EQ(MakeEmployee(EmployeeType::EXPERT, 1).ResolveTask(item, false, operations), 0);
    EXPECT_EQ(operations.calls, (std::vector<std::string>{"ForgeItem 2", "RestoreItem", "GenerateTreasure 3",
                                                          "ExpertEstimate", "ExpertEstimate"}));
    EXPECT_EQ(ErrorOf([&] { MakeEmployee(EmployeeType::CLERK, 1).ResolveTask(item, false, operations); }),
              "No way of resolving task for empType CLERK");
}

// The levels are 2, 3, 3, so the tie goes to the earlier entry, index 1. The comparison is by
// address: the result points into the caller's vector and is valid only while that element stays
// in place.
TEST(EmployeeTest, HighestLevelEmployeeIsTheFirstOfTheTopLevel) {
    EXPECT_EQ(Utils::GetHighestLevelEmployee({}), nullptr);
    const std::vector<Employee> staff = {MakeEmployee(EmployeeType::CLERK, 2),
                                         MakeEmployee(EmployeeType::LUCK, 3),
                                         MakeEmployee(EmployeeType::EXPERT, 3)};
    EXPECT_EQ(Utils::GetHighestLevelEmployee(staff), &staff[1]);
}

TEST(EmployeeTypeMethodsTest, ParsingRaisesAfterLogging) {
    EXPECT_EQ(EmployeeTypeMethods::getEmployeeType("BRAINWASHER"), EmployeeType::BRAINWASHER);
    LogCapture log;
    EXPECT_EQ(ErrorOf([] { EmployeeTypeMethods::getEmployeeType(""); }), "Cannot parse EmployeeClass ");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    log.Clear();
    // Matching is case-sensitive, so "Expert" is refused although EXPERT exists. This path logs
    // two errors before throwing, the first with the detail of the failed lookup. Clearing the log
    // beforehand keeps the earlier error out of the count.
    EXPECT_EQ(ErrorOf([] { EmployeeTypeMethods::getEmployeeType("Expert"); }),
              "Cannot parse EmployeeClass Expert");
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(log.Lines()[0].message, "Cannot parse EmployeeClass Requested value 'Expert' was not found.");
}

// The five passive types are checked for a skill and a name key. For the four active ones, asking
// for the player skill raises an error that names the type.
TEST(EmployeeTypeMethodsTest, BoostedSkillsActivityAndNames) {
    const struct {
        EmployeeType type;
        const char* skill;
        const char* nameKey;
    } passive[] = {
        {EmployeeType::ANALYST, "competence", "genericUseEmpAnalyst"},
        {EmployeeType::CLERK, "charisma", "genericUseEmpClerk"},
        {EmployeeType::LUCK, "luck", "genericUseEmpLuckyGuy"},
        {EmployeeType::PROFILER, "insight", "genericUseEmpProfiler"},
        {EmployeeType::ADVERTISER, "", "genericUseEmpAdvertiser"},
    };
    for (const auto& c : passive) {
        EXPECT_FALSE(EmployeeTypeMethods::IsEmployeeActive(c.type));
        EXPECT_EQ(EmployeeTypeMethods::GetRelativeSkill(c.type), c.skill);
        EXPECT_EQ(EmployeeTypeMethods::getDescription(c.type), c.nameKey);
    }
    EXPECT_EQ(EmployeeTypeMethods::GetRelativeSkillLocalized(EmployeeType::PROFILER), "pcSkillInsight");
    for (EmployeeType type :
         {EmployeeType::EXPERT, EmployeeType::RESTORER, EmployeeType::BRAINWASHER, EmployeeType::FORGER}) {
        EXPECT_TRUE(EmployeeTypeMethods::IsEmployeeActive(type));
        EXPECT_EQ(ErrorOf([type] { EmployeeTypeMethods::GetRelativePCSkill(type); }),
                  "Errore GetRelativePCSkill - valore employeeClass " + EnumToString(type) + " non valido");
    }
    EXPECT_EQ(EmployeeTypeMethods::getDescription(static_cast<EmployeeType>(12)), "ERROR");
}

// The portrait name ends in the level, and its second member is 0 for true and 1 for false. An
// undefined type gives an empty optional, so callers must test the result before using it.
TEST(EmployeeTypeMethodsTest, PortraitsAndTheAdvertiserBonus) {
    using Portrait = EmployeeTypeMethods::Portrait;
    EXPECT_EQ(EmployeeTypeMethods::GetEmployeePortrait(EmployeeType::ANALYST, 2, true),
              (Portrait{"Analyst2", 0}));
    EXPECT_EQ(EmployeeTypeMethods::GetEmployeePortrait(EmployeeType::LUCK, 3, false),
              (Portrait{"LuckyGuy3", 1}));
    EXPECT_FALSE(
        EmployeeTypeMethods::GetEmployeePortrait(static_cast<EmployeeType>(-1), 1, true).has_value());
    EXPECT_FLOAT_EQ(EmployeeTypeMethods::GetAdvertiserCustomerBonus(2), 0.3f);
}
