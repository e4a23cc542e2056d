#pragma once

#include <string>
#include <string_view>

namespace korv::text {

/// Text typed by the player (the nickname) placed into a rich text. The rich text reads "&lt;" as a
/// shown "<" and "&amp;" as a shown "&", so a "<" in a nickname never opens a tag.
class RichText {
public:
    static std::string Plain(std::string_view text);
};

}  // namespace korv::text
