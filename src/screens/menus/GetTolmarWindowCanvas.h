#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace korv::screens::menus {

/// The sequel window of the main menu: its one button, labelled by the sequel's release status,
/// leads to the sequel's store page.
class GetTolmarWindowCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "GetTolmarWindowCanvas";
    static constexpr const char* BUTTON_LABEL_PATH = "GenericWindow/GetTolmarButton/Label";
    static void Describe(engine::TypeBuilder& type);

    void GetTolmarButton();
    /// The sequel button's label for a release status; empty, with a logged error, for a status
    /// that is neither announced nor released.
    static std::string ButtonLabel(const std::string& status);

protected:
    void Awake() override;

private:
    engine::Handle<engine::Text> buttonLabel;
};

}  // namespace korv::screens::menus
