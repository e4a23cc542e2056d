#pragma once

#include <string_view>

#include "engine/Component.h"

namespace korv::screens {

/// The screen the game opens on until its own scenes exist: a button that counts its presses
/// with a click, and the music loop playing.
class DemoScreen : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "DemoScreen";
    static void Describe(engine::TypeBuilder& type);

    int Presses() const { return presses_; }
    void Pressed();

protected:
    void Start() override;

private:
    int presses_ = 0;
};

}  // namespace korv::screens
