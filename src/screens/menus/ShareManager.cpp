/*
 * Turns a share request into a call on the share sheet, after checking that the platform may
 * share. A game share is text only and goes out at once. An item share first asks for a capture of
 * the screen, and the sheet gets the picture later in a callback.
 */
#include "screens/menus/ShareManager.h"

#include <cmath>

#include "data/GlobalConstants.h"
#include "data/Log.h"
#include "data/Utils.h"
#include "engine/Engine.h"
#include "services/GameServicesManager.h"
#include "services/ShareSheet.h"
#include "storage/DataFolders.h"
#include "text/WindowTexts.h"

namespace korv::screens::menus {

using services::ShareContent;
using services::ShareSheet;

bool ShareManager::IsShareEnabled() {
    if (data::Utils::IsMobilePlatform())
        return true;
    if (!data::Utils::IsWindows64PlatformOrTarget())
        return false;
    // A missing manager counts as signed out.
    const services::GameServicesManager* games = services::GameServicesManager::Instance();
    return games && games->Authenticated();
}

// Cuts only the side that is too long and splits the rest evenly. 1024x768 is too tall: 1024 *
// 0.5625 = 576 rows are kept from y = (768 - 576) / 2 = 96. 2400x1080 is too wide: 1080 * 16 / 9 =
// 1920 columns are kept from x = 240.
engine::PixelRegion ShareManager::ScreenshotRegion(int width, int height) {
    using data::GlobalConstants;
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    if (ratio < GlobalConstants::DEFAULT_ASPECT_RATIO) {
        const int kept = static_cast<int>(std::nearbyint(static_cast<float>(width) * HEIGHT_PER_WIDTH));
        return {0, (height - kept) / 2, width, kept};
    }
    if (ratio > GlobalConstants::DEFAULT_ASPECT_RATIO) {
        const int kept = static_cast<int>(
            std::nearbyint(static_cast<float>(height) * GlobalConstants::DEFAULT_ASPECT_RATIO));
        return {(width - kept) / 2, 0, kept, height};
    }
    return {0, 0, width, height};
}

void ShareManager::Share(data::ShareType shareType) {
    if (!IsShareEnabled())
        return;
    switch (shareType) {
        case data::ShareType::GAME:
            ShareGameLink(shareType);
            return;
        case data::ShareType::ITEM:
            ShareScreenshot(shareType);
            return;
        default:
            data::Log::Error("ShareType: " + data::EnumToString(shareType) + " non gestito.");
    }
}

void ShareManager::ShareGameLink(data::ShareType shareType) {
    ShareSheet* sheet = ShareSheet::Current();
    if (!sheet) {
        data::Log::Error("No share sheet: nothing shared");
        return;
    }
    const std::string title = text::WindowTexts::ShareThisGame();
    // The last two fields, which carry the file and its MIME type in ShareScreenshot, stay empty
    // here.
    sheet->Share(
        data::Utils::GetTimestamp(),
        {title, title, text::WindowTexts::ShareText(shareType, data::GlobalConstants::StoreURL()), {}, {}});
}

void ShareManager::ShareScreenshot(data::ShareType shareType) {
    ShareSheet* sheet = ShareSheet::Current();
    // One stamp names both the file and the share request, so it is taken once and passed on to
    // the callback.
    const std::string stamp = data::Utils::GetTimestamp();
    const auto file = storage::DataFolders::PathFor(stamp + SCREENSHOT_SUFFIX);
    if (!sheet || !file) {
        data::Log::Error("No share sheet or data folder: nothing shared");
        return;
    }
    const std::string title = text::WindowTexts::ShareThisGame();
    ShareContent content{title, title,
                         text::WindowTexts::ShareText(shareType, data::GlobalConstants::StoreURL()), *file,
                         ShareSheet::PNG_MIME_TYPE};
    const engine::Vec2 screen = GetEngine().ScreenSize();
    const auto region = ScreenshotRegion(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // The answer may come after this component is gone: it holds nothing of it.
    GetEngine().Captures().Request(region, [stamp, content](engine::CapturedImage image) {
        // Looked up again when the picture arrives, since the sheet checked above may no longer be
        // the current one.
        if (ShareSheet* current = ShareSheet::Current())
            current->ShareImage(stamp, std::move(image), content);
    });
}

}  // namespace korv::screens::menus
