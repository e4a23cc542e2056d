#pragma once

#include <string_view>

#include "data/DirectEvent.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::journal {

/// Tells the day's journal event; it is already in force, so the window only informs.
class EventAdWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "EventAdWindowCanvas";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::DirectEvent& directEvent);
    void CancelButton();
};

}  // namespace korv::screens::journal
