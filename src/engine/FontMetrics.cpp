#include "engine/FontMetrics.h"

namespace korv::engine {

float ApproximateFontMetrics::Width(std::string_view utf8, float size, bool bold) const {
    int codePoints = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++codePoints;
    return static_cast<float>(codePoints) * size * (bold ? 0.6f : 0.55f);
}

}  // namespace korv::engine
