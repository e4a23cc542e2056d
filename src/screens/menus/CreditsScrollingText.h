#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Scrollbar.h"

namespace korv::screens::menus {

/// The credits: one long text that scrolls from top to bottom in 100 seconds, then the main menu.
class CreditsScrollingText : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "CreditsScrollingText";
    static constexpr float SCROLL_VELOCITY = 0.01f;
    static constexpr int SUBLINE_SIZE = 35;
    static constexpr int TITLE_SIZE = 50;
    static constexpr int BIG_TITLE_SIZE = 70;
    static constexpr const char* TEXT_PATH = "ScrollRect/Text";
    static void Describe(engine::TypeBuilder& type);

    /// The whole credits text in the current language.
    static std::string TextInitialize();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Scrollbar> scrollbar;
    bool nextSceneLoaded = false;
};

}  // namespace korv::screens::menus
