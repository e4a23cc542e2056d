#pragma once

#include <string_view>

#include "data/ShareType.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/ScreenCapture.h"

namespace korv::screens::menus {

/// Builds a share and hands it to the share sheet: the game's text with its store link from the
/// main menu, a screenshot of the item from the scanner.
class ShareManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ShareManager";
    /// The height a screenshot keeps of each pixel of width on a screen narrower than 16:9.
    static constexpr float HEIGHT_PER_WIDTH = 0.5625f;
    static constexpr const char* SCREENSHOT_SUFFIX = "_screenshot.png";
    static void Describe(engine::TypeBuilder&) {}

    /// Phones share; the desktop only with a signed-in games-service player; nothing else does.
    static bool IsShareEnabled();
    /// The 16:9 part of a screen of that size that a screenshot keeps, centred.
    static engine::PixelRegion ScreenshotRegion(int width, int height);

    /// Nothing unless sharing is enabled; GAME shares the text, ITEM a screenshot.
    void Share(data::ShareType shareType);
    void ShareGameLink(data::ShareType shareType);
    /// The region is read once the current frame is drawn; the picture is written and shared off
    /// the main thread, so the share outlives this component.
    void ShareScreenshot(data::ShareType shareType);
};

}  // namespace korv::screens::menus
