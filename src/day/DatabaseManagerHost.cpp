#include "day/DatabaseManagerHost.h"

#include "engine/SingleInstance.h"

namespace korv::day {

void DatabaseManagerHost::Awake() {
    if (!engine::SingleInstance<DatabaseManagerHost>::Claim(*this, true))
        return;
    manager = std::make_unique<storage::DatabaseManager>();
}

void DatabaseManagerHost::OnDestroy() {
    manager.reset();
}

}  // namespace korv::day
