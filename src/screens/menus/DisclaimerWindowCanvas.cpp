#include "screens/menus/DisclaimerWindowCanvas.h"

#include "data/Log.h"
#include "engine/GameObject.h"

namespace korv::screens::menus {

void DisclaimerWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("RoadmapButton", &DisclaimerWindowCanvas::RoadmapButton)
        .Handler("PrivacyButton", &DisclaimerWindowCanvas::PrivacyButton)
        .Handler("XButton", &DisclaimerWindowCanvas::XButton)
        .Handler("CloseByBackButton", &DisclaimerWindowCanvas::CloseByBackButton);
}

// The two pages open through the platform's links, which come with the platform services; until
// then their buttons stay hidden in the window.
void DisclaimerWindowCanvas::RoadmapButton() {
    data::Log::Info("Links are not available in this build: roadmap");
}

void DisclaimerWindowCanvas::PrivacyButton() {
    data::Log::Info("Links are not available in this build: privacy policy");
}

void DisclaimerWindowCanvas::XButton() {
    Destroy(Owner());
}

}  // namespace korv::screens::menus
