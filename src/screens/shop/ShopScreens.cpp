#include "screens/shop/ShopScreens.h"

namespace korv::screens::shop {

void ShopScreens::Register(engine::ComponentRegistry&) {}

}  // namespace korv::screens::shop
