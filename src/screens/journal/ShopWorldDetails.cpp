/*
 * Writes the description of the current shop, with the weekly cost modifier of direct events
 * worked in, when the page awakes. Without a GameManager the text keeps its prefab content.
 */
#include "screens/journal/ShopWorldDetails.h"

#include "data/EventEffect.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void ShopWorldDetails::Awake() {
    auto* games = rules::GameManager::Instance();
    if (!games)
        return;
    if (engine::GameObject* object = Owner().Find(DESCRIPTION_PATH))
        object->GetComponent<engine::Text>()->SetText(text::TextManager::GenerateCurrentShopDescription(
            games->Game().Shop(), games->GetDirectEventModifier(data::EventEffect::WEEKLY_COST_MOD)));
}

}  // namespace korv::screens::journal
