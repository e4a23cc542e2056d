#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "screens/menus/KeyboardChoices.h"

namespace korv::screens::test {

/// The path of the control the arrows stand on in the choices the keys reach, "" for none.
inline std::string ChosenPath(engine::Engine& engine) {
    for (const auto& root : engine.Scene().Roots())
        for (auto* choices : root->GetComponentsInChildren<menus::KeyboardChoices>())
            if (menus::KeyboardChoices::KeysReach(choices->Owner()))
                if (engine::Selectable* chosen = choices->Chosen())
                    return chosen->Owner().Path();
    return "";
}

/// Presses Down until the arrows stand on the control at the path; false when they never reach it.
inline bool ChooseWithArrows(engine::Engine& engine, engine::HeadlessBackend& backend,
                             std::string_view path) {
    for (int tries = 0; tries < 60; ++tries) {
        if (ChosenPath(engine) == path)
            return true;
        backend.PressKey(engine::Key::Down);
        backend.Step(2);
    }
    return false;
}

}  // namespace korv::screens::test
