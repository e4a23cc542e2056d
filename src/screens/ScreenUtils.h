#pragma once

#include <string_view>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace korv::screens {

/// What every screen does the same way: its sounds at the effects volume, its windows from their
/// templates.
class ScreenUtils {
public:
    /// Plays the source's clip at the effects volume; nothing without a source.
    static void PlayEffectAudioSource(engine::AudioSource* source);
    /// The window template of that name as a new root; null (logged) when there is none.
    static engine::GameObject* OpenWindow(engine::Engine& engine, std::string_view templateName);
    /// The component of type T on a newly opened window's root; null when the window did not open.
    template <class T>
    static T* OpenWindowWith(engine::Engine& engine, std::string_view templateName) {
        engine::GameObject* window = OpenWindow(engine, templateName);
        return window ? window->GetComponent<T>() : nullptr;
    }
};

}  // namespace korv::screens
