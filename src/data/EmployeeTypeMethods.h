#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/EmployeeType.h"
#include "data/PCSkill.h"

namespace korv::data {

/// What belongs to each profession: its names, the skill it boosts, whether it works on items,
/// its portraits and the advertiser's bonus. Wages, allowances and tasks are Employee's.
class EmployeeTypeMethods {
public:
    /// The competence with which an expert called from the scanner estimates an item.
    static constexpr int EXPERT_QUICK_ESTIMATE_COMPETENCE = 8;
    /// The chance that such an expert recognizes a fake.
    static constexpr float EXPERT_QUICK_ESTIMATE_RECOGNIZE_FAKE_PERCENTAGE = 0.6f;
    /// Per level: an expert's chance of finding a hidden treasure.
    static constexpr float EXPERT_TREASURE_PROBABILITY = 0.04f;
    /// Per level: the share of extra customers an advertiser brings.
    static constexpr float ADVERTISER_CUSTOMER_BONUS_PER_LEVEL = 0.15f;

    /// A portrait: the sheet in the employees bundle and the picture within it.
    struct Portrait {
        std::string sheetName;
        int pictureIndex = 0;
        bool operator==(const Portrait&) const = default;
    };

    /// The member of exactly this name; throws std::invalid_argument, after logging, for any other.
    static EmployeeType getEmployeeType(std::string_view text);
    /// The profession's name in the display language; "ERROR" for a value that is no type.
    static std::string getDescription(EmployeeType type);
    /// The player skill a passive type boosts; none for the advertiser. Throws for an active type.
    static std::optional<PCSkill> GetRelativePCSkill(EmployeeType type);
    /// That skill's lower-case name; "" for the advertiser.
    static std::string GetRelativeSkill(EmployeeType type);
    /// That skill's name in the display language; "" for the advertiser.
    static std::string GetRelativeSkillLocalized(EmployeeType type);
    /// EXPERT, RESTORER, BRAINWASHER and FORGER work on items.
    static bool IsEmployeeActive(EmployeeType type);
    /// The sheet named after the type and level ("Analyst2"): its first picture is the wide
    /// portrait, the second the narrow one. None for a value that is no type.
    static std::optional<Portrait> GetEmployeePortrait(EmployeeType type, int level, bool wide);
    /// 0.15 per level: the share of extra customers in the day's queue.
    static float GetAdvertiserCustomerBonus(int level);
};

}  // namespace korv::data
