#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::shop {

/// The window that closes a trade or refuses it: a title, a text and OK; closing it may send
/// the customer away.
class EndTradeWindow final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "EndTradeWindow";
    static constexpr const char* TITLE_PATH = "GenericWindow/EndTradeTitle";
    static constexpr const char* DESCRIPTION_PATH = "GenericWindow/EndTradeDescription";
    static void Describe(engine::TypeBuilder& type);

    void Print(const std::string& title, const std::string& description);
    /// Closes the window once, however many presses and back keys arrive.
    void OkButton();
    void CloseByBackButton() { OkButton(); }

private:
    bool buttonPressed = false;
};

}  // namespace korv::screens::shop
