#include "services/ServicesRegistry.h"

#include "services/ExceptionManager.h"
#include "services/RemoteConfigManager.h"

namespace korv::services {

void ServicesRegistry::Register(engine::ComponentRegistry& registry) {
    registry.Register<ExceptionManager>();
    registry.Register<RemoteConfigManager>();
}

}  // namespace korv::services
