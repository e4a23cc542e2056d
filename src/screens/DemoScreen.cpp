/*
 * Starts the music when the scene begins; each press then raises the count, rewrites the label on
 * the canvas and plays the click of the component's own object. Music and click are optional, but
 * the scene must hold Canvas/Count with a Text.
 */
#include "screens/DemoScreen.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/ComponentType.h"
#include "engine/SceneGraph.h"
#include "engine/Text.h"

namespace korv::screens {

void DemoScreen::Describe(engine::TypeBuilder& type) {
    type.Handler("Pressed", &DemoScreen::Pressed);
}

void DemoScreen::Start() {
    engine::GameObject* music = Scene().Find("Music");
    if (auto* source = music ? music->GetComponent<engine::AudioSource>() : nullptr)
        source->Play();
}

void DemoScreen::Pressed() {
    ++presses_;
    Scene()
        .Find("Canvas/Count")
        ->GetComponent<engine::Text>()
        ->SetText("Pressed " + std::to_string(presses_) + " times");
    if (auto* click = GetComponent<engine::AudioSource>())
        click->Play();
}

}  // namespace korv::screens
