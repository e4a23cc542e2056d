/*
 * Plays the object's sound on start and destroys the object when the "Autokill" handler is called;
 * nothing here times that call.
 */
#include "screens/shop/BrainwashCanvas.h"

#include "engine/GameObject.h"
#include "screens/ScreenUtils.h"

namespace korv::screens::shop {

void BrainwashCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("Autokill", &BrainwashCanvas::Autokill);
}

void BrainwashCanvas::Start() {
    ScreenUtils::PlayEffectAudioSource(GetComponent<engine::AudioSource>());
}

void BrainwashCanvas::Autokill() {
    Destroy(Owner());
}

}  // namespace korv::screens::shop
