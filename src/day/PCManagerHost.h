#pragma once

#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "rules/PCManager.h"

namespace korv::day {

/// The scene component that owns the PCManager for the whole run: the first copy keeps its object
/// across loads and makes the manager; a later copy destroys itself.
class PCManagerHost : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "PCManager";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<rules::PCManager> manager;
};

}  // namespace korv::day
