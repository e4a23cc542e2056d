/*
 * Answers questions about a profession from two sources: a constant table with one row per type,
 * and plain switches or comparisons on the type itself. Name and portrait queries share one row
 * lookup and fall back to "ERROR" or no value when no row matches. The skill queries all go
 * through one switch, which throws instead. No state is kept, so calls may come in any order.
 */
#include "data/EmployeeTypeMethods.h"

#include <stdexcept>

#include "data/Log.h"
#include "data/PCSkillMethods.h"
#include "data/TextLookup.h"

namespace korv::data {

namespace {

struct TypeRow {
    EmployeeType type;
    const char* nameKey;
    const char* portraitName;
};

// A type added to the enumeration needs a row here as well; without one the code still compiles,
// but the type is described as "ERROR" and has no portrait.
constexpr TypeRow TYPE_TABLE[] = {
    {EmployeeType::ANALYST, "genericUseEmpAnalyst", "Analyst"},
    {EmployeeType::CLERK, "genericUseEmpClerk", "Clerk"},
    {EmployeeType::LUCK, "genericUseEmpLuckyGuy", "LuckyGuy"},
    {EmployeeType::PROFILER, "genericUseEmpProfiler", "Profiler"},
    {EmployeeType::EXPERT, "genericUseEmpExpert", "Expert"},
    {EmployeeType::RESTORER, "genericUseEmpRestorer", "Restorer"},
    {EmployeeType::BRAINWASHER, "genericUseEmpBrainwasher", "Brainwasher"},
    {EmployeeType::FORGER, "genericUseEmpForger", "Forger"},
    {EmployeeType::ADVERTISER, "genericUseEmpAdvertiser", "Advertiser"},
};

const TypeRow* FindRow(EmployeeType type) {
    for (const auto& row : TYPE_TABLE)
        if (row.type == type)
            return &row;
    return nullptr;
}

}  // namespace

EmployeeType EmployeeTypeMethods::getEmployeeType(std::string_view text) {
    const std::string failure = "Cannot parse EmployeeClass " + std::string(text);
    if (!text.empty()) {
        if (auto type = EnumParse<EmployeeType>(text))
            return *type;
        Log::Error("Cannot parse EmployeeClass Requested value '" + std::string(text) + "' was not found.");
    }
    // An unknown name leaves two log lines, the detailed one above and this one; an empty text
    // leaves just this one. Both end in the same exception.
    Log::Error(failure);
    throw std::invalid_argument(failure);
}

std::string EmployeeTypeMethods::getDescription(EmployeeType type) {
    const TypeRow* row = FindRow(type);
    return row ? TextLookup::Get(row->nameKey) : "ERROR";
}

std::optional<PCSkill> EmployeeTypeMethods::GetRelativePCSkill(EmployeeType type) {
    switch (type) {
        case EmployeeType::ANALYST:
            return PCSkill::COMPETENCE;
        case EmployeeType::CLERK:
            return PCSkill::CHARISMA;
        case EmployeeType::LUCK:
            return PCSkill::LUCK;
        case EmployeeType::PROFILER:
            return PCSkill::INSIGHT;
        // No value marks a valid type without a skill, which the two text methods below turn into
        // "". The default branch takes the active types and undefined numbers, and its exception
        // passes through those methods too.
        case EmployeeType::ADVERTISER:
            return std::nullopt;
        default:
            throw std::invalid_argument("Errore GetRelativePCSkill - valore employeeClass " +
                                        EnumToString(type) + " non valido");
    }
}

std::string EmployeeTypeMethods::GetRelativeSkill(EmployeeType type) {
    const auto skill = GetRelativePCSkill(type);
    return skill ? PCSkillMethods::getDescription(*skill) : "";
}

std::string EmployeeTypeMethods::GetRelativeSkillLocalized(EmployeeType type) {
    const auto skill = GetRelativePCSkill(type);
    return skill ? PCSkillMethods::getLocalizedDescription(*skill) : "";
}

bool EmployeeTypeMethods::IsEmployeeActive(EmployeeType type) {
    return type == EmployeeType::EXPERT || type == EmployeeType::RESTORER ||
           type == EmployeeType::BRAINWASHER || type == EmployeeType::FORGER;
}

std::optional<EmployeeTypeMethods::Portrait> EmployeeTypeMethods::GetEmployeePortrait(EmployeeType type,
                                                                                      int level, bool wide) {
    const TypeRow* row = FindRow(type);
    if (!row)
        return std::nullopt;
    // The level is appended as given: a narrow RESTORER of level 3 yields "Restorer3" with picture
    // 1.
    return Portrait{row->portraitName + std::to_string(level), wide ? 0 : 1};
}

float EmployeeTypeMethods::GetAdvertiserCustomerBonus(int level) {
    // Grows linearly without a cap: level 3 gives 0.15 * 3 = 0.45, level 0 gives nothing.
    return ADVERTISER_CUSTOMER_BONUS_PER_LEVEL * level;
}

}  // namespace korv::data
