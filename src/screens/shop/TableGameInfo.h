#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Routine.h"

namespace korv::engine {
class Animator;
class Button;
class GameObject;
}  // namespace korv::engine

namespace korv::screens::shop {

/// The trade table's notebook tab: its button opens the notebook on the inventory, and its
/// pop-up reports each change of the inventory, the staff, the reputation and the story
/// outcomes, one after another. The first value of each is taken silently.
class TableGameInfo final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "TableGameInfo";
    static constexpr int NOTEBOOK_INVENTORY_TAB = 2;
    static void Describe(engine::TypeBuilder& type);

    void SetTaccuinoWindow(engine::Handle<engine::GameObject> v) { taccuinoWindow = std::move(v); }
    bool IsIn() const { return isIn; }
    void SetIsIn(bool v) { isIn = v; }
    void SetInventoryButton(bool interactable);
    /// Bound to the notebook button.
    void InventoryButton();
    void ShowInventoryChange(int difference, const engine::SpritePtr& icon);
    void ShowReputationChange(int difference);
    void ShowOutcomeChange();

protected:
    void Start() override;

private:
    enum class Watched { Inventory, Employees, Reputation, Outcomes };

    engine::Routine Watch(Watched watched);
    engine::Routine OpenNotebook();
    int Value(Watched watched) const;
    void Report(Watched watched, int difference);
    void ShowPopUp(const std::string& text, const engine::SpritePtr& icon, const engine::Color& outline);
    bool PopUpShowing() const;
    engine::Animator* PopUpAnimator() const;
    void SetItemImage(engine::SpriteRef v) { itemImage = std::move(v.sprite); }
    void SetEmployeeImage(engine::SpriteRef v) { employeeImage = std::move(v.sprite); }
    void SetBadGuyImage(engine::SpriteRef v) { badGuyImage = std::move(v.sprite); }
    void SetGoodGuyImage(engine::SpriteRef v) { goodGuyImage = std::move(v.sprite); }
    void SetOutcomeImage(engine::SpriteRef v) { outcomeImage = std::move(v.sprite); }

    engine::Handle<engine::GameObject> taccuinoWindow;
    bool isIn = true;
    int inventoryCount = -1;
    int employeeCount = -1;
    int reputationCount = -1;
    int outcomeCount = -1;
    engine::Handle<engine::GameObject> inventoryChangeElement;
    engine::SpritePtr itemImage;
    engine::SpritePtr employeeImage;
    engine::SpritePtr badGuyImage;
    engine::SpritePtr goodGuyImage;
    engine::SpritePtr outcomeImage;
    engine::Handle<engine::Button> inventoryButton;
    bool opening = false;
};

}  // namespace korv::screens::shop
