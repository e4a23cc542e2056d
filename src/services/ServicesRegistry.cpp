#include "services/ServicesRegistry.h"

#include "services/AdsManager.h"
#include "services/ConnectivityCheckerManager.h"

namespace korv::services {

void ServicesRegistry::Register(engine::ComponentRegistry& registry) {
    registry.Register<AdsManager>();
    registry.Register<ConnectivityCheckerManager>();
}

}  // namespace korv::services
