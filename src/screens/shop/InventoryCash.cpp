/*
 * Keeps the cash widget equal to the game's cash and announces each difference. A routine waits
 * for a change and hands the new value to ShowCash, which compares it with oldCash. The animator's
 * state hooks set showingDifference, which holds back further updates while a pop-up runs.
 */
#include "screens/shop/InventoryCash.h"

#include <cstdlib>

#include "data/Utils.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "screens/ScreenUtils.h"
#include "text/TextManager.h"

namespace korv::screens::shop {

namespace {

int GameCash() {
    return rules::GameManager::Instance()->Game().Cash();
}

engine::Text* TextAt(const engine::GameObject& owner, std::string_view path) {
    engine::GameObject* child = owner.Find(path);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void InventoryCash::Describe(engine::TypeBuilder&) {}

void InventoryCash::Start() {
    StartRoutine(WatchCash());
}

engine::Routine InventoryCash::WatchCash() {
    // A named wait: a temporary one in a loop is destroyed twice by g++ 12's coroutines.
    engine::WaitUntil changed{[this] {
        // The manager is tested first because GameCash dereferences it. Changes during a pop-up
        // are merged: if 1200 is on show and the cash goes to 900 and then 950, the next pop-up is
        // a single -250.
        return rules::GameManager::Instance() && !showingDifference && (!oldCash || GameCash() != *oldCash);
    }};
    while (true) {
        co_await changed;
        ShowCash(GameCash());
    }
}

void InventoryCash::ShowCash(int cash) {
    // Empty on the first call, which therefore sets the cash text without pop-up or sound.
    if (oldCash) {
        const int difference = cash - *oldCash;
        if (engine::Text* text = TextAt(Owner(), "DifferenceText")) {
            // The sign is added by hand and the number made absolute. WatchCash calls only on a
            // change, so the minus case means a real fall.
            text->SetText((difference > 0 ? "+" : "-") +
                          data::Utils::GetLocalizedStringForNumber(std::abs(difference)));
            const data::Color& c =
                difference > 0 ? text::TextManager::GREEN_TEXT_COLOR : text::TextManager::RED_TEXT_COLOR;
            text->SetOutline(text->OutlineWidth(), {c.r, c.g, c.b, c.a});
        }
        if (auto* animator = GetComponent<engine::Animator>())
            animator->SetTrigger("ShowDifference");
        ScreenUtils::PlayEffectAudioSource(GetComponent<engine::AudioSource>());
    }
    if (engine::Text* text = TextAt(Owner(), "Text"))
        text->SetText(data::Utils::GetLocalizedStringForNumber(cash));
    oldCash = cash;
}

}  // namespace korv::screens::shop
