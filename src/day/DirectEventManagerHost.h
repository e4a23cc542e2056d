#pragma once

#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "rules/DirectEventManager.h"

namespace korv::day {

/// The main-game scene's component that owns the morning's DirectEventManager, made and destroyed
/// with the scene.
class DirectEventManagerHost : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "DirectEventManager";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<rules::DirectEventManager> manager;
};

}  // namespace korv::day
