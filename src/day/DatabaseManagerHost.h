#pragma once

#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "storage/DatabaseManager.h"

namespace korv::day {

/// The scene component that owns the DatabaseManager for the whole run: the first copy keeps its object
/// across loads and makes the manager; a later copy destroys itself.
class DatabaseManagerHost : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "DatabaseManager";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<storage::DatabaseManager> manager;
};

}  // namespace korv::day
