/*
 * Fills the window that ends a trade and tells the customer queue when it closes. Print plays the
 * sound and sets both texts; the OK button and the back key then share one closing path.
 */
#include "screens/shop/EndTradeWindow.h"

#include "day/NPCQueue.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "screens/ScreenUtils.h"

namespace korv::screens::shop {

void EndTradeWindow::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &EndTradeWindow::OkButton)
        .Handler("CloseByBackButton", &EndTradeWindow::CloseByBackButton);
}

void EndTradeWindow::Print(const std::string& title, const std::string& description) {
    ScreenUtils::PlayEffectAudioSource(GetComponent<engine::AudioSource>());
    // A missing child or text component is skipped, so the other text still appears.
    if (engine::GameObject* object = Owner().Find(TITLE_PATH))
        if (auto* text = object->GetComponent<engine::Text>())
            text->SetText(title);
    if (engine::GameObject* object = Owner().Find(DESCRIPTION_PATH))
        if (auto* text = object->GetComponent<engine::Text>())
            text->SetText(description);
}

void EndTradeWindow::OkButton() {
    if (buttonPressed)
        return;
    // Set before anything else happens, so the queue hears of the closing once even if OK and the
    // back key both arrive before the object is gone.
    buttonPressed = true;
    Destroy(Owner());
    if (day::NPCQueue* queue = day::NPCQueue::Instance())
        queue->EndTradeWindowClosed();
}

}  // namespace korv::screens::shop
