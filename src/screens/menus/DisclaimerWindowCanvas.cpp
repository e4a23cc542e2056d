/*
 * Handles the buttons of the information window. The two link buttons pass a link type and its
 * address to SocialButton::Follow, reading the address at the time of the press, and the close
 * button removes the window.
 */
#include "screens/menus/DisclaimerWindowCanvas.h"

#include "data/AnalyticsService.h"
#include "data/GlobalConstants.h"
#include "engine/GameObject.h"
#include "screens/menus/SocialButton.h"

namespace korv::screens::menus {

void DisclaimerWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("RoadmapButton", &DisclaimerWindowCanvas::RoadmapButton)
        .Handler("PrivacyButton", &DisclaimerWindowCanvas::PrivacyButton)
        .Handler("XButton", &DisclaimerWindowCanvas::XButton)
        .Handler("CloseByBackButton", &DisclaimerWindowCanvas::CloseByBackButton);
}

void DisclaimerWindowCanvas::RoadmapButton() {
    SocialButton::Follow(data::AnalyticsService::SocialType::ROADMAP,
                         data::GlobalConstants::Links().roadmapURL);
}

void DisclaimerWindowCanvas::PrivacyButton() {
    SocialButton::Follow(data::AnalyticsService::SocialType::PRIVACY,
                         data::GlobalConstants::Links().privacyPolicyURL);
}

// Destroys the whole window object, not just this component; the back key ends up here too,
// through CloseByBackButton.
void DisclaimerWindowCanvas::XButton() {
    Destroy(Owner());
}

}  // namespace korv::screens::menus
