/*
 * Runs a faded scene change as a chain of steps. Awake keeps the object across loads and raises
 * the fade-out flag; FadeDone clears it, which lets the waiting routine ask the level manager to
 * load. The scene-loaded listener then starts the fade-in, and ExecuteDestroy removes the object.
 */
#include "screens/menus/FaderCanvass.h"

#include "day/LevelManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace korv::screens::menus {

void FaderCanvass::Describe(engine::TypeBuilder& type) {
    type.Handler("FadeDone", &FaderCanvass::FadeDone)
        .Handler("ExecuteDestroy", &FaderCanvass::ExecuteDestroy);
}

void FaderCanvass::Awake() {
    Scene().KeepAcrossLoads(Owner());
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetBool(FADE_OUT, true);
    // The listener holds a handle instead of a bare pointer, so a call that comes after the fader
    // is gone does nothing.
    sceneLoaded =
        GetEngine().AddSceneLoadedListener([self = engine::Handle<FaderCanvass>(this)](const std::string&) {
            if (self)
                if (auto* animator = self->GetComponent<engine::Animator>())
                    animator->SetBool(FADE_IN, true);
        });
}

void FaderCanvass::Start() {
    StartRoutine(WaitForFadeOut());
}

engine::Routine FaderCanvass::WaitForFadeOut() {
    co_await engine::WaitUntil{[this] {
        auto* animator = GetComponent<engine::Animator>();
        // Without an animator there is no fade to wait for, so the load goes ahead at once.
        return !animator || !animator->GetBool(FADE_OUT);
    }};
    if (auto* levels = day::LevelManager::Instance())
        levels->LoadWhileFading();
}

void FaderCanvass::FadeDone() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetBool(FADE_OUT, false);
}

void FaderCanvass::ExecuteDestroy() {
    Destroy(Owner());
}

void FaderCanvass::OnDestroy() {
    GetEngine().RemoveSceneLoadedListener(sceneLoaded);
}

}  // namespace korv::screens::menus
