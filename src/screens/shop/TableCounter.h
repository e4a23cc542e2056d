#pragma once

#include <utility>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace korv::screens::shop {

/// A "count/limit" label of the trade table, rewritten in plain digits whenever either value
/// changes; it watches only while enabled. Its Text is on its own object or a child.
class TableCounter : public engine::Component {
protected:
    /// The count and its limit as they are now.
    virtual std::pair<int, int> Values() const = 0;
    void OnEnable() override;

private:
    engine::Routine Watch();

    std::pair<int, int> shown{-1, -1};
};

}  // namespace korv::screens::shop
