#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::engine {
class Animator;
class Button;
}  // namespace korv::engine

namespace korv::screens::shop {

/// One answer button of the speech balloon: pops in and out with its animator and carries its
/// label in its child text.
class NPCBaloonButton final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "NPCBaloonButton";
    static void Describe(engine::TypeBuilder& type);

    void PopIn();
    void PopOut();
    /// Whether the button is popping in or out.
    bool Pop() const;
    bool IsIn() const;
    void SetLabel(const std::string& label);
    std::string Label() const;
    /// The animation's marked point: the pop has settled.
    void Popped();

protected:
    void Awake() override;

private:
    engine::Handle<engine::Animator> baloonButtonAnimator;
};

}  // namespace korv::screens::shop
