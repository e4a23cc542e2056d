/*
 * Passes one registry on to the menu, shop and journal groups in turn, so a single call registers
 * the components of all three.
 */
#include "screens/ScreensRegistry.h"

#include "screens/journal/JournalScreens.h"
#include "screens/menus/MenuScreens.h"
#include "screens/shop/ShopScreens.h"

namespace korv::screens {

void ScreensRegistry::Register(engine::ComponentRegistry& registry) {
    menus::MenuScreens::Register(registry);
    shop::ShopScreens::Register(registry);
    journal::JournalScreens::Register(registry);
}

}  // namespace korv::screens
