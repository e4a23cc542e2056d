#include "data/DirectEvent.h"

#include <fmt/format.h>

namespace korv::data {

std::string DirectEvent::ToString() const {
    return fmt::format(
        "[DirectEvent id={}, positive={}, condition={}, inWindow={}, effect={}, frequency={}, valueMin={}, "
        "valueMax={}, life={}]",
        id, positive ? "True" : "False", EnumToString(condition), inWindow ? "True" : "False",
        EnumToString(effect), frequency, valueMin, valueMax, life);
}

}  // namespace korv::data
