#include "screens/journal/JournalScreens.h"

#include "screens/journal/EmployeeFireWindowCanvas.h"
#include "screens/journal/EmployeeRecord.h"
#include "screens/journal/EmployeeStopTaskWindowCanvas.h"
#include "screens/journal/EventsWorldDetails.h"
#include "screens/journal/GameInfo.h"
#include "screens/journal/InventoryItemRecord.h"
#include "screens/journal/ShopWorldDetails.h"
#include "screens/journal/TaccuinoWindowCanvas.h"

namespace korv::screens::journal {

void JournalScreens::Register(engine::ComponentRegistry& registry) {
    registry.Register<TaccuinoWindowCanvas>();
    registry.Register<EventsWorldDetails>();
    registry.Register<ShopWorldDetails>();
    registry.Register<EmployeeFireWindowCanvas>();
    registry.Register<EmployeeStopTaskWindowCanvas>();
    registry.Register<EmployeeRecord>();
    registry.Register<InventoryItemRecord>();
    registry.Register<GameInfo>();
}

}  // namespace korv::screens::journal
