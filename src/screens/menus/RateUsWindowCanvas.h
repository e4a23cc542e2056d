#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The window that asks for a rating. Rate and Cancel end the question for good; Later leaves it
/// to come again.
class RateUsWindowCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "RateUsWindowCanvas";
    static constexpr const char* DESCRIPTION_PATH = "GenericWindow/Description";
    static void Describe(engine::TypeBuilder& type);

    void RateUsButton();
    void Cancel();
    void Later();
    void CloseByBackButton() { Later(); }

protected:
    void Awake() override;
};

}  // namespace korv::screens::menus
