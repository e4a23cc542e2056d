#pragma once

#include <vector>

#include "data/NPCModel.h"
#include "data/NPCSpriteSlot.h"
#include "data/Sex.h"
#include "engine/Sprite.h"

namespace korv::screens::shop {

/// One customer sheet as loaded: its sub-pictures in order.
struct SpriteSheet {
    data::Sex gender{};
    data::NPCSpriteSlot slot{};
    data::NPCModel model{};
    std::vector<engine::SpritePtr> spriteSheet;
};

}  // namespace korv::screens::shop
