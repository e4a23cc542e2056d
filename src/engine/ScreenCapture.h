#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace korv::engine {

/// A region of the screen in whole pixels, from the top left.
struct PixelRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRegion&, const PixelRegion&) = default;
};

/// Pixels read from the screen: rows from the top, four bytes a pixel (red, green, blue, alpha).
struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Screen captures asked for during a frame and answered by the backend once that frame is drawn.
class ScreenCapture {
public:
    using Callback = std::function<void(CapturedImage)>;
    using Reader = std::function<CapturedImage(const PixelRegion&)>;

    /// The region's pixels as the current frame ends up on screen; `done` runs on the main thread
    /// after the frame is drawn, with an image of the region's size.
    void Request(PixelRegion region, Callback done);
    bool Pending() const { return !requests_.empty(); }
    /// The backend: answers every request made so far with what `read` gives for its region.
    void Answer(const Reader& read);

private:
    std::vector<std::pair<PixelRegion, Callback>> requests_;
};

}  // namespace korv::engine
