#pragma once

#include <string>

#include "data/RecordFields.h"
#include "data/WindowAudioType.h"

namespace korv::data {

/// A message queued for the next start of day, its texts already in the display language. Set
/// only when made.
class StartDayWindowData : public RecordFields<StartDayWindowData> {
public:
    StartDayWindowData() = default;
    StartDayWindowData(std::string title, std::string description, WindowAudioType clipType)
        : title(std::move(title)), description(std::move(description)), clipType(clipType) {}

    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    WindowAudioType ClipType() const { return clipType; }

    std::string ToString() const;

    bool operator==(const StartDayWindowData&) const = default;

private:
    friend RecordFields<StartDayWindowData>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("title", self.title);
        v("description", self.description);
        v("clipType", self.clipType);
    }

    std::string title;
    std::string description;
    WindowAudioType clipType = WindowAudioType::POSITIVE_EVENT;
};

}  // namespace korv::data
