/*
 * Ties the event manager's life to this component, from Awake to OnDestroy.
 */
#include "day/DirectEventManagerHost.h"

namespace korv::day {

void DirectEventManagerHost::Awake() {
    manager = std::make_unique<rules::DirectEventManager>();
}

void DirectEventManagerHost::OnDestroy() {
    manager.reset();
}

}  // namespace korv::day
