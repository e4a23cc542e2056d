#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Routine.h"

namespace korv::screens::shop {

/// The trade table's panel (the scan buttons and the trade controls): it comes in when the shop
/// opens and goes out when the shop day ends, so that nothing of the counter shows under the
/// journal or the day's figures. Its entry animation ends by clearing "comeIn".
class TableControls final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "TableControls";
    static void Describe(engine::TypeBuilder& type);

    void Start() override;
    void AnimationDone();

private:
    engine::Routine FollowTheShopDay();
};

}  // namespace korv::screens::shop
