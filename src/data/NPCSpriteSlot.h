#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The body slots of a customer's figure; they index NPC's sprite and model arrays.
// clang-format off
#define KORV_NPC_SPRITE_SLOT(X)  \
    X(BODY, 0)                   \
    X(HAIR, 1)                   \
    X(HAT, 2)                    \
    X(EYEBROWS, 3)               \
    X(EYES, 4)                   \
    X(NOSE, 5)                   \
    X(CHEEKS, 6)                 \
    X(MOUTH, 7)                  \
    X(NECK, 8)                   \
    X(DRESS, 9)                  \
    X(ARMS, 10)                  \
    X(SHOES, 11)                 \
    X(HANDS, 12)                 \
    X(EARS, 13)
// clang-format on
KORV_ENUM(NPCSpriteSlot, KORV_NPC_SPRITE_SLOT)

}  // namespace korv::data
