#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::shop {

/// A face of the story pages: up to three story outcomes reached ("Story0" to "Story2").
class PCStory final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "PCStory";
    static constexpr int STORIES_PER_PAGE = 3;
    static void Describe(engine::TypeBuilder& type);

    void Initialize(int page, int face);
    /// The first outcome shown on a face: 0 for page 2 face 1, 3 for its face 2, 6 for page 3 face 1.
    static int FirstOutcome(int page, int face) { return STORIES_PER_PAGE * (face + 2 * page - 5); }

private:
    void SetText(const std::string& path, const std::string& text);
};

}  // namespace korv::screens::shop
