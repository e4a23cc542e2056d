#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "screens/journal/AuctionMonitorAction.h"

namespace korv::screens::journal {

class AuctionCanvasManager;

/// The monitor's alert box: a question with do-it and cancel, or a result with OK alone. OK and
/// do-it run the box's action; Return presses them.
class AuctionAlertWindowManager final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "AuctionAlertWindowManager";
    static constexpr const char* BORDER_PATH = "Bordo";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(
        const std::string& titleText, const std::string& descriptionText, bool okButtonOnly,
        AuctionMonitorAction methodNameforOkButton = AuctionMonitorAction::AlertWindowCancelButton);
    void OkButton();
    void CancelButton();

    bool OkButtonOnly() const;
    AuctionMonitorAction OkButtonMethod() const { return okButtonMethod; }

private:
    AuctionCanvasManager* Monitor();

    AuctionMonitorAction okButtonMethod = AuctionMonitorAction::AlertWindowCancelButton;
    engine::Handle<engine::Text> title, description;
    engine::Handle<engine::GameObject> doItButton, okButton, cancelButton;
    engine::Handle<AuctionCanvasManager> auctionManager;
};

}  // namespace korv::screens::journal
