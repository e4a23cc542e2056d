/*
 * Makes the shop manager once this host's claim succeeds, on a GameManager that must already
 * exist, and frees it on destruction.
 */
#include "day/ShopManagerHost.h"

#include "engine/SingleInstance.h"
#include "rules/GameManager.h"

namespace korv::day {

void ShopManagerHost::Awake() {
    if (!engine::SingleInstance<ShopManagerHost>::Claim(*this, true))
        return;
    manager = std::make_unique<rules::ShopManager>(*rules::GameManager::Instance());
}

void ShopManagerHost::OnDestroy() {
    manager.reset();
}

}  // namespace korv::day
