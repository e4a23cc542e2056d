#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::engine {
class GameObject;
}

namespace korv::screens::shop {

/// The two scan buttons of the trade table: the scanner on the item or on the customer at the
/// counter.
class ScanControls final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ScanControls";
    static void Describe(engine::TypeBuilder& type);

    /// Bound to the two buttons.
    void ScanItem();
    void ScanNPC();

protected:
    void Start() override;

private:
    void Scan(bool isItem);

    std::string scanWindowPrefab;
    engine::Handle<engine::GameObject> scanWindow;
};

}  // namespace korv::screens::shop
