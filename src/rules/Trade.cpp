/*
 * Builds a one-line text of a trade's outcome flags, last call and offer, which reads -1 before
 * any price.
 */
#include "rules/Trade.h"

#include "data/Utils.h"

namespace korv::rules {

std::string Trade::ToString() const {
    using data::Utils;
    return "[Trade: Deal=" + Utils::BoolToString(deal) + ", NoDeal=" + Utils::BoolToString(noDeal) +
           ", LastCall=" + Utils::BoolToString(lastCall) + ", Offer=" + std::to_string(offer) + "]";
}

}  // namespace korv::rules
