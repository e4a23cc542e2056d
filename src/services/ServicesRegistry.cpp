#include "services/ServicesRegistry.h"

#include "services/ConnectivityCheckerManager.h"

namespace korv::services {

void ServicesRegistry::Register(engine::ComponentRegistry& registry) {
    registry.Register<ConnectivityCheckerManager>();
}

}  // namespace korv::services
