/*
 * Makes the components of the services known to the engine's registry in a single call. A new
 * component of this folder that the registry should know needs its own line in this list.
 */
#include "services/ServicesRegistry.h"

#include "services/AdsManager.h"
#include "services/ConnectivityCheckerManager.h"
#include "services/ExceptionManager.h"
#include "services/GameServicesManager.h"
#include "services/RemoteConfigManager.h"
#include "services/RewardedVideoPlaceholder.h"

namespace korv::services {

void ServicesRegistry::Register(engine::ComponentRegistry& registry) {
    registry.Register<ExceptionManager>();
    registry.Register<RemoteConfigManager>();
    registry.Register<AdsManager>();
    registry.Register<ConnectivityCheckerManager>();
    registry.Register<GameServicesManager>();
    registry.Register<RewardedVideoPlaceholder>();
}

}  // namespace korv::services
