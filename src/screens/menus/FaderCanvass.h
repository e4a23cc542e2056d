#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Routine.h"

namespace korv::screens::menus {

/// The full-screen fader of a faded scene change: fades out, has the scene loaded, survives the
/// load, fades in and goes.
class FaderCanvass : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "FaderCanvass";
    static constexpr const char* FADE_OUT = "fadeOut";
    static constexpr const char* FADE_IN = "fadeIn";
    static void Describe(engine::TypeBuilder& type);

    /// The end of the fade-out: releases the waiting routine.
    void FadeDone();
    /// The end of the fade-in.
    void ExecuteDestroy();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForFadeOut();

    int sceneLoaded = 0;
};

}  // namespace korv::screens::menus
