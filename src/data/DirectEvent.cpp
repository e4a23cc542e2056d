/*
 * Writes a random event as one line of debug text, with the same fields in the same order as the
 * Visit of DirectEvent.
 */
#include "data/DirectEvent.h"

#include "data/DebugText.h"

namespace korv::data {

std::string DirectEvent::ToString() const {
    return DebugText("DirectEvent")
        .Add("id", id)
        .Add("positive", positive)
        .Add("condition", condition)
        .Add("inWindow", inWindow)
        .Add("effect", effect)
        .Add("frequency", frequency)
        .Add("valueMin", valueMin)
        .Add("valueMax", valueMax)
        .Add("life", life)
        .Str();
}

}  // namespace korv::data
