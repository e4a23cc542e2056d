#include "engine/ScreenCapture.h"

#include <utility>

namespace korv::engine {

void ScreenCapture::Request(PixelRegion region, Callback done) {
    requests_.emplace_back(region, std::move(done));
}

void ScreenCapture::Answer(const Reader& read) {
    // A callback may ask for the next frame: it waits for the next answer.
    auto answering = std::exchange(requests_, {});
    for (auto& [region, done] : answering)
        done(read(region));
}

}  // namespace korv::engine
