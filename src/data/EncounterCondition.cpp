#include "data/EncounterCondition.h"

#include <fmt/format.h>

namespace korv::data {

std::string EncounterCondition::ToString() const {
    return fmt::format("[EncounterCondition id={}, encounterId={}, key={}, value={}]", id, encounterId,
                       EnumToString(key), value);
}

}  // namespace korv::data
