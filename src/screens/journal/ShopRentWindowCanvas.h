#pragma once

#include <string_view>

#include "data/BaseShop.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace korv::screens::journal {

class ShopForRentAdAsset;

/// Offers the shop of a rent ad, rentable when the cash, the staff and the stock fit it. OK and
/// cancel act once; the rent itself follows on a later frame.
class ShopRentWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ShopRentWindowCanvas";
    static constexpr const char* SHOP_ASSET_NAME = "ShopAsset";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(ShopForRentAdAsset& shopAdParam);
    void OkButton();
    /// Moves the game to the shop and pays it, then congratulates (with the level-up after it).
    void RentShop();
    void CancelButton();

private:
    engine::Routine RentNextFrame();

    engine::Handle<engine::GameObject> shopAdObject;
    data::BaseShop baseShop;
    bool buttonPressed = false;
};

}  // namespace korv::screens::journal
