#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::journal {

/// A world-tab page of running events, three to a page ("Event0" to "Event2").
class EventsWorldDetails final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "EventsWorldDetails";
    static constexpr int EVENTS_PER_PAGE = 3;
    static void Describe(engine::TypeBuilder& type);

    /// face 1 is the spread's first events page, face 2 its second.
    void Initialize(int page, int face);
    /// The first running event shown on that face.
    static int FirstEvent(int page, int face);

private:
    void SetText(const std::string& path, const std::string& text);
};

}  // namespace korv::screens::journal
