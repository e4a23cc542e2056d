/*
 * Four button handlers share one path: each passes its own tab to Open, which hands it to
 * OpenRoutine.
 */
#pragma once

#include <string_view>

#include "data/NotebookTab.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace korv::screens::journal {

/// The start-of-day screen's notebook buttons: each opens the notebook on its tab.
class GameInfo final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "GameInfo";
    static constexpr const char* START_DAY_CANVAS = "StartDayCanvass";
    static constexpr float SLIDE_IN_DELAY = 0.6f;
    static void Describe(engine::TypeBuilder& type);

    void EmployeeButton() { Open(data::NotebookTab::EMPLOYEES); }
    void InventoryButton() { Open(data::NotebookTab::INVENTORY); }
    void PCButton() { Open(data::NotebookTab::CHARACTER); }
    void WorldButton() { Open(data::NotebookTab::WORLD); }
    void SetButtonsInteractable(bool interactable);

protected:
    // Enabling this component makes the buttons clickable again without waiting for OpenRoutine to
    // finish.
    void OnEnable() override { SetButtonsInteractable(true); }

private:
    void Open(data::NotebookTab tab);
    engine::Routine OpenRoutine(data::NotebookTab tab);

    // May become empty while OpenRoutine is suspended, so fetch the object from it again after
    // each wait.
    engine::Handle<engine::GameObject> taccuinoWindow;
};

}  // namespace korv::screens::journal
