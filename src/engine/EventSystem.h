#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"

namespace korv::engine {

class Engine;
class GameObject;
class PointerTarget;

/// The one event system: once a frame, before the updates, it hits the pointer against what the
/// last frame drew (topmost first; a window's background stops what lies under it), and sends
/// presses, clicks, drags and the wheel to the first target found from the hit object up through
/// its parents. A press also moves the keyboard focus; typed text and the edit keys go to the
/// focused control, which keeps them: the rest of the frame no longer sees those keys or that
/// text. The left button works the controls; the right one is only the back key.
class EventSystem {
public:
    static constexpr float DRAG_THRESHOLD = 10;

    explicit EventSystem(Engine& engine) : engine_(engine) {}

    void Process();
    Component* Selected() const { return selected_.Get(); }
    /// Moves the focus; the one that had it is told first.
    void SetSelected(Component* component);
    /// The object whose graphic is topmost under the pointer, if any.
    GameObject* ObjectUnderPointer() const;
    /// Whether an active root canvas marked modal (an open window) is in the scene.
    bool ModalWindowOpen() const { return TopModalWindow() != nullptr; }
    /// The shown window drawn over all others: the modal canvas root of the highest sorting
    /// order, the latest opened among equals; null when none is open.
    GameObject* TopModalWindow() const;

private:
    template <class Wants>
    Component* FindTarget(GameObject* hit, Wants wants) const;
    void Dispatch(Component* target, const char* what, const std::function<void(PointerTarget&)>& call);

    Engine& engine_;
    Handle<Component> pressed_;
    Handle<Component> dragged_;
    Handle<Component> selected_;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    bool dragging_ = false;
};

}  // namespace korv::engine
