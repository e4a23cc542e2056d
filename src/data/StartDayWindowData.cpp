/*
 * Writes the record's three fields as one debug text, in the order in which Visit goes through
 * them.
 */
#include "data/StartDayWindowData.h"

#include "data/DebugText.h"

namespace korv::data {

std::string StartDayWindowData::ToString() const {
    return DebugText("StartDayWindowData")
        .Add("title", title)
        .Add("description", description)
        .Add("clipType", clipType)
        .Str();
}

}  // namespace korv::data
