#pragma once

#include <string>

#include "data/AnalyticsService.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The social-link buttons: each counts the click, then opens its page.
class SocialButton : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "SocialButton";
    static void Describe(engine::TypeBuilder& type);

    void OpenFacebookPage();
    void OpenTwitterProfile();
    void OpenSteamDevPage();
    void OpenFerrowickWebsite();

    /// Counts the click as "GO_SOCIAL" of its kind, then opens the page.
    static void Follow(data::AnalyticsService::SocialType type, const std::string& url);
};

}  // namespace korv::screens::menus
