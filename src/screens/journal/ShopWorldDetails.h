/*
 * Declares a page component without fields: its text is built in Awake from the running game, so a
 * later change of shop does not reach a page already awake.
 */
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::journal {

/// The world tab's page on the rented shop.
class ShopWorldDetails final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ShopWorldDetails";
    static constexpr const char* DESCRIPTION_PATH = "ShopDetailsDescription";
    static void Describe(engine::TypeBuilder& type) { type.FindsChild(DESCRIPTION_PATH); }

protected:
    void Awake() override;
};

}  // namespace korv::screens::journal
