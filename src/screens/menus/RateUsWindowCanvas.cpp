/*
 * Sets the text and plays the sound as soon as the window is created, then waits for an answer.
 * The answers differ in whether they set the stored "displayed" flag before the window is
 * destroyed.
 */
#include "screens/menus/RateUsWindowCanvas.h"

#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "screens/ScreenUtils.h"
#include "storage/OptionsService.h"
#include "text/WindowTexts.h"

namespace korv::screens::menus {

void RateUsWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("RateUsButton", &RateUsWindowCanvas::RateUsButton)
        .Handler("Cancel", &RateUsWindowCanvas::Cancel)
        .Handler("Later", &RateUsWindowCanvas::Later)
        .Handler("CloseByBackButton", &RateUsWindowCanvas::CloseByBackButton);
}

void RateUsWindowCanvas::Awake() {
    if (auto* description = Owner().Find(DESCRIPTION_PATH))
        if (auto* label = description->GetComponent<engine::Text>())
            label->SetText(text::WindowTexts::RateUs());
    ScreenUtils::PlayEffectAudioSource(GetComponent<engine::AudioSource>());
}

void RateUsWindowCanvas::RateUsButton() {
    // Set before the page opens, so the flag does not depend on what happens there.
    storage::OptionsService::SetRateUsDisplayed(true);
    data::Utils::OpenRateUsURL();
    Destroy(Owner());
}

void RateUsWindowCanvas::Cancel() {
    storage::OptionsService::SetRateUsDisplayed(true);
    Destroy(Owner());
}

// Leaves the flag untouched. The back button ends here too, so it counts as a postponement and not
// as a refusal.
void RateUsWindowCanvas::Later() {
    Destroy(Owner());
}

}  // namespace korv::screens::menus
