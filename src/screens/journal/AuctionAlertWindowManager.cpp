/*
 * Runs the auction monitor's alert box, either as a question with two buttons or as a result with
 * one. Initialize() colours the box through the monitor, sets the texts, chooses the buttons and
 * stores an action; nothing runs until a button hands an action to the monitor's
 * RemoveAlertWindow(). The monitor is found among the box's parents, and without one the buttons
 * do nothing.
 */
#include "screens/journal/AuctionAlertWindowManager.h"

#include "engine/GameObject.h"
#include "screens/journal/AuctionCanvasManager.h"

namespace korv::screens::journal {

void AuctionAlertWindowManager::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &AuctionAlertWindowManager::OkButton)
        .Handler("CancelButton", &AuctionAlertWindowManager::CancelButton)
        .Property("title", &AuctionAlertWindowManager::title)
        .Property("description", &AuctionAlertWindowManager::description)
        .Property("doItButton", &AuctionAlertWindowManager::doItButton)
        .Property("okButton", &AuctionAlertWindowManager::okButton)
        .Property("cancelButton", &AuctionAlertWindowManager::cancelButton)
        .FindsChild(BORDER_PATH);
}

// Looked up on first use and again whenever the handle is empty, so the result can be null if no
// parent has the component.
AuctionCanvasManager* AuctionAlertWindowManager::Monitor() {
    if (!auctionManager)
        auctionManager = Owner().GetComponentInParent<AuctionCanvasManager>();
    return auctionManager.Get();
}

void AuctionAlertWindowManager::Initialize(const std::string& titleText, const std::string& descriptionText,
                                           bool okButtonOnly, AuctionMonitorAction methodNameforOkButton) {
    AuctionCanvasManager* monitor = Monitor();
    // Colours depend on the auction's kind, which the monitor knows; without a monitor the box
    // keeps its own colours but still gets texts and buttons.
    if (monitor) {
        if (engine::GameObject* border = Owner().Find(BORDER_PATH))
            monitor->SetColorByAuctionType(*border, false);
        for (const auto* button : {&doItButton, &okButton, &cancelButton})
            if (*button)
                monitor->SetColorByAuctionType(**button, true);
    }
    if (title)
        title->SetText(titleText);
    if (description)
        description->SetText(descriptionText);
    // The OK button and the do-it and cancel pair exclude each other: with okButtonOnly true, OK
    // shows and the other two are hidden.
    if (okButton)
        okButton->SetActive(okButtonOnly);
    if (doItButton)
        doItButton->SetActive(!okButtonOnly);
    if (cancelButton)
        cancelButton->SetActive(!okButtonOnly);
    okButtonMethod = methodNameforOkButton;
}

// Read from the button's own active state, not from a stored flag, so it is false when no OK
// button is assigned.
bool AuctionAlertWindowManager::OkButtonOnly() const {
    return okButton && okButton->ActiveSelf();
}

void AuctionAlertWindowManager::OkButton() {
    if (AuctionCanvasManager* monitor = Monitor())
        monitor->RemoveAlertWindow(okButtonMethod);
}

// Sends the cancel action whatever Initialize() stored. A box set up without an action sends the
// same one on OK.
void AuctionAlertWindowManager::CancelButton() {
    if (AuctionCanvasManager* monitor = Monitor())
        monitor->RemoveAlertWindow(AuctionMonitorAction::AlertWindowCancelButton);
}

}  // namespace korv::screens::journal
