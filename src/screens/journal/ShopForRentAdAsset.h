#pragma once

#include <string>
#include <string_view>

#include "data/BaseShop.h"
#include "screens/journal/JournalAd.h"

namespace korv::screens::journal {

/// A shop for rent: the template's own title; answered once rented.
class ShopForRentAdAsset final : public JournalAd {
public:
    static constexpr std::string_view TYPE_NAME = "ShopForRentAdAsset";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::BaseShop& record);
    const data::BaseShop& NewShop() const { return newShop; }

protected:
    engine::GameObject* OpenAnswerWindow() override;

private:
    std::string shopForRentWindowPrefab;
    data::BaseShop newShop;
};

}  // namespace korv::screens::journal
