/*
 * Fills or hides the task area inside an employee or item row. The parts are looked up by path at
 * each call, so nothing is kept between rows, and a row lacking a part skips it.
 */
#include "screens/journal/TaskElements.h"

#include "data/Enum.h"
#include "data/Log.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

// An unlisted type gives a null sprite after logging, and Show passes that on to the image.
engine::SpritePtr TaskElements::Icons::For(data::EmployeeType type) const {
    switch (type) {
        case data::EmployeeType::EXPERT:
            return estimate;
        case data::EmployeeType::RESTORER:
            return repair;
        case data::EmployeeType::FORGER:
            return forge;
        default:
            data::Log::Error("Icona task non assegnata per il tipo emp: " + data::EnumToString(type));
            return nullptr;
    }
}

void TaskElements::Show(engine::GameObject& row, const Icons& icons, const data::EmployeeTask& task,
                        const data::Employee& employee, const data::Item& item) {
    if (engine::GameObject* area = row.Find(PATH))
        area->SetActive(true);
    if (engine::GameObject* icon = row.Find(ICON_PATH))
        icon->GetComponent<engine::Image>()->SetSprite(icons.For(employee.EmployeeType()));
    // The label hangs below the slider object, so without the slider there is nothing left to
    // fill.
    engine::GameObject* sliderObject = row.Find(SLIDER_PATH);
    if (!sliderObject)
        return;
    // `life` is the task's full length and task.Life() what remains: with 5 and 2 the slider runs
    // from 0 to 5 and stands at 3.
    const int life = employee.GetTaskLife(item);
    if (auto* slider = sliderObject->GetComponent<engine::Slider>()) {
        slider->SetRange(0, static_cast<float>(life));
        slider->SetValueWithoutNotify(static_cast<float>(life - task.Life()));
    }
    if (engine::GameObject* label = sliderObject->Find(SLIDER_TEXT_PATH))
        label->GetComponent<engine::Text>()->SetText(text::TextManager::ItemUnderTask(task));
}

void TaskElements::Hide(engine::GameObject& row) {
    if (engine::GameObject* area = row.Find(PATH))
        area->SetActive(false);
}

}  // namespace korv::screens::journal
