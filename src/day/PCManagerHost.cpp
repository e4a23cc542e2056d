/*
 * Builds the manager on the running GameManager, which must exist by then, and only after this
 * host's claim succeeds.
 */
#include "day/PCManagerHost.h"

#include "engine/SingleInstance.h"
#include "rules/GameManager.h"

namespace korv::day {

void PCManagerHost::Awake() {
    if (!engine::SingleInstance<PCManagerHost>::Claim(*this, true))
        return;
    manager = std::make_unique<rules::PCManager>(*rules::GameManager::Instance());
}

void PCManagerHost::OnDestroy() {
    manager.reset();
}

}  // namespace korv::day
