/*
 * Sends the player to one of the social pages. The button handlers only pair a kind of link with
 * its address, and all of them go through Follow, which does the counting and the opening in one
 * place.
 */
#include "screens/menus/SocialButton.h"

#include "data/GlobalConstants.h"
#include "data/Utils.h"

namespace korv::screens::menus {

using SocialType = data::AnalyticsService::SocialType;
using data::GlobalConstants;

void SocialButton::Describe(engine::TypeBuilder& type) {
    type.Handler("OpenFacebookPage", &SocialButton::OpenFacebookPage)
        .Handler("OpenTwitterProfile", &SocialButton::OpenTwitterProfile)
        .Handler("OpenSteamDevPage", &SocialButton::OpenSteamDevPage)
        .Handler("OpenFerrowickWebsite", &SocialButton::OpenFerrowickWebsite);
}

// A new link needs only a handler that calls this and its entry in Describe, and the click is then
// counted like the others.
void SocialButton::Follow(SocialType type, const std::string& url) {
    data::AnalyticsService::SocialIconClicked(type);
    data::Utils::OpenURL(url);
}

void SocialButton::OpenFacebookPage() {
    Follow(SocialType::FB, GlobalConstants::Links().facebookURL);
}

void SocialButton::OpenTwitterProfile() {
    Follow(SocialType::TWITTER, GlobalConstants::Links().twitterURL);
}

void SocialButton::OpenSteamDevPage() {
    Follow(SocialType::STEAM_DEV, GlobalConstants::Links().developerPageURL);
}

void SocialButton::OpenFerrowickWebsite() {
    Follow(SocialType::SITE, GlobalConstants::Links().websiteURL);
}

}  // namespace korv::screens::menus
