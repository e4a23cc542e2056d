/*
 * Puts the game manager's end-of-game text on the owner's description child. The win and lose
 * screens share this static method, and a missing manager, child or text component leaves the
 * screen as it was.
 */
#include "screens/menus/EndGameWinCanvas.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/GameManager.h"

namespace korv::screens::menus {

void EndGameWinCanvas::ShowDescription(engine::GameObject& owner) {
    auto* games = rules::GameManager::Instance();
    engine::GameObject* description = owner.Find(DESCRIPTION_PATH);
    if (!games || !description)
        return;
    if (auto* text = description->GetComponent<engine::Text>())
        text->SetText(games->EndGameDescription());
}

}  // namespace korv::screens::menus
