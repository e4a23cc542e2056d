#pragma once

#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Routine.h"

namespace korv::screens::shop {

/// The cash on the trade table. Each change of the game's cash is shown, after the first value,
/// with a pop-up of the difference: green for a rise, red for a fall, with the widget's sound.
/// Its child "Text" holds the cash and "DifferenceText" the difference.
class InventoryCash final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "InventoryCash";
    static void Describe(engine::TypeBuilder& type);

    bool ShowingDifference() const { return showingDifference; }
    void SetShowingDifference(bool v) { showingDifference = v; }

protected:
    void Start() override;

private:
    engine::Routine WatchCash();
    void ShowCash(int cash);

    std::optional<int> oldCash;
    bool showingDifference = false;
};

}  // namespace korv::screens::shop
