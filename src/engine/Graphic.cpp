/*
 * Lets documents set a graphic's colour and pointer-hit flag through its setters.
 */
#include "engine/Graphic.h"

namespace korv::engine {

void Graphic::Describe(TypeBuilder& type) {
    type.Property("color", &Graphic::SetColor).Property("raycastTarget", &Graphic::SetRaycastTarget);
}

}  // namespace korv::engine
