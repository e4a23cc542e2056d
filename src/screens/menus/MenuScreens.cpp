#include "screens/menus/MenuScreens.h"

namespace korv::screens::menus {

void MenuScreens::Register(engine::ComponentRegistry&) {}

}  // namespace korv::screens::menus
