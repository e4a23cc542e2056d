#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/HolidayType.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Sprite.h"
#include "screens/menus/HolidayContentPosition.h"

namespace korv::screens::menus {

/// A holiday decoration: while the remote configuration has a holiday on, the child named after it
/// shows the holiday's picture for this place, or its lights blink; with none on, it goes.
class HolidayContentManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "HolidayContentManager";
    static constexpr float LIGHTS_STEP_SECONDS = 0.7f;
    static void Describe(engine::TypeBuilder& type);

    /// The lights' next picture, on every light at once.
    void ChangeHolidayLights();
    int ActiveLightsSprite() const { return activeLightsSprite; }

protected:
    void Awake() override;

private:
    void ShowDecoration(int spritePosition);
    engine::GameObject* HolidayChild() const;

    /// The place, as the scene names it: a `HolidayContentPosition` member.
    std::string position;
    data::HolidayType holiday = data::HolidayType::XMAS;
    std::vector<engine::SpritePtr> holidayLights;
    int activeLightsSprite = 0;
};

}  // namespace korv::screens::menus
