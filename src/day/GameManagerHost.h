#pragma once

#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Routine.h"
#include "rules/GameManager.h"

namespace korv::day {

/// The scene component that owns the game manager for the whole run: the first copy keeps its
/// object across loads and makes the manager; a later copy destroys itself.
class GameManagerHost : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "GameManager";
    /// The frames per second the game asks for.
    static constexpr int TARGET_FRAME_RATE = 60;
    GameManagerHost();
    ~GameManagerHost() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Carries what the save writer tells into the game on the main thread, once a frame.
    engine::Routine TellSaveResults();

    class Links;
    std::unique_ptr<Links> links;
    std::unique_ptr<rules::GameManager> manager;
};

}  // namespace korv::day
