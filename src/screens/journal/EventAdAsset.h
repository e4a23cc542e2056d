#pragma once

#include <string>
#include <string_view>

#include "data/DirectEvent.h"
#include "screens/journal/JournalAd.h"

namespace korv::screens::journal {

/// The day's journal event: its circle green for a good event and red for a bad one; its window
/// only informs, so the ad is never answered.
class EventAdAsset final : public JournalAd {
public:
    static constexpr std::string_view TYPE_NAME = "EventAdAsset";
    static constexpr const char* CIRCLE_PATH = "Circle";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::DirectEvent& event);

protected:
    engine::GameObject* OpenAnswerWindow() override;

private:
    std::string eventAdWindowPrefab;
    data::DirectEvent directEvent;
};

}  // namespace korv::screens::journal
