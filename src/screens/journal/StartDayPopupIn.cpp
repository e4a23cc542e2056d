/*
 * Ties the sign and the notebook buttons to one animator state. The hook keeps no state and finds
 * its targets from the animator on each call, skipping the canvas or buttons when absent.
 */
#include "screens/journal/StartDayPopupIn.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "screens/journal/GameInfo.h"
#include "screens/journal/StartDayCanvass.h"
#include "screens/shop/ShopAsset.h"

namespace korv::screens::journal {

namespace {
// Looks for a GameInfo child of the animator's object, so the buttons must sit below the page;
// null otherwise.
GameInfo* NotebookButtons(engine::Animator& animator) {
    engine::GameObject* buttons = animator.Owner().Find("GameInfo");
    return buttons ? buttons->GetComponent<GameInfo>() : nullptr;
}
}  // namespace

void StartDayPopupIn::OnStateEnter(engine::Animator& animator) {
    if (engine::GameObject* shop = animator.Scene().Find(StartDayCanvass::SHOP_ASSET_NAME))
        shop->GetComponent<shop::ShopAsset>()->HideCartelloBackgroud();
    if (auto* canvas = animator.GetComponent<StartDayCanvass>())
        canvas->WriteCartello();
    if (GameInfo* buttons = NotebookButtons(animator))
        buttons->SetButtonsInteractable(true);
}

void StartDayPopupIn::OnStateExit(engine::Animator& animator) {
    if (GameInfo* buttons = NotebookButtons(animator))
        buttons->SetButtonsInteractable(false);
}

}  // namespace korv::screens::journal
