/*
 * Holds an expert's estimate until the player accepts or rejects it. Initialize has to run first,
 * as it supplies the estimate, the fake verdict and the scan window to update. Accepting passes
 * them to the trade and the scan window; rejecting changes neither. Both ways end by destroying
 * the window.
 */
#include "screens/shop/CallExpertWindowCanvas.h"

#include "day/TradeManager.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "screens/ScreenUtils.h"
#include "screens/shop/ScanWindowCanvas.h"
#include "text/WindowTexts.h"

namespace korv::screens::shop {

void CallExpertWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("ExpertRightButton", &CallExpertWindowCanvas::ExpertRightButton)
        .Handler("ExpertWrongButton", &CallExpertWindowCanvas::ExpertWrongButton);
}

void CallExpertWindowCanvas::Initialize(int estimate, bool fakeRecognized, ScanWindowCanvas& scanWindow) {
    ScreenUtils::PlayEffectAudioSource(GetComponent<engine::AudioSource>());
    if (engine::GameObject* object = Owner().Find(RIGHT_BUTTON_TEXT))
        object->GetComponent<engine::Text>()->SetText(text::WindowTexts::ExpertRightButton());
    if (engine::GameObject* object = Owner().Find(WRONG_BUTTON_TEXT))
        object->GetComponent<engine::Text>()->SetText(text::WindowTexts::ExpertWrongButton());
    newEstimate = estimate;
    isFakeRecognized = fakeRecognized;
    scanner = &scanWindow;
}

void CallExpertWindowCanvas::ExpertRightButton() {
    // A window already marked for destruction can still get a press, which would apply the
    // estimate a second time.
    if (Owner().PendingDestroy())
        return;
    if (day::TradeManager* trade = day::TradeManager::Instance())
        trade->SetEstimatedPrice(newEstimate);
    // Without a scan window the trade still gets its new price; only the update of the scan is
    // left out.
    if (scanner) {
        scanner->UpdateDataAfterQuickEstimate(newEstimate, isFakeRecognized);
        scanner->UpdateScanDetailsForItem();
    }
    Destroy(Owner());
}

void CallExpertWindowCanvas::ExpertWrongButton() {
    if (!Owner().PendingDestroy())
        Destroy(Owner());
}

}  // namespace korv::screens::shop
