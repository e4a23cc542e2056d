#pragma once

#include <string_view>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace korv::day {

/// Steps the main game scene through the phases of a day and the end states by setting the flags
/// of the scene's state machine (the animator on its own object); entering a state runs the
/// state's hook. Writes the phase into the game, so that a reloaded game re-enters it.
class MainGameDirector : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "MainGameDirector";
    static constexpr const char* START_DAY = "StartDay";
    static constexpr const char* MAIN_GAME = "MainGame";
    static constexpr const char* END_DAY = "EndDay";
    static constexpr const char* END_GAME_WIN = "EndGameWin";
    static constexpr const char* END_GAME_LOSE = "EndGameLose";
    static constexpr const char* LOAD = "Load";
    static void Describe(engine::TypeBuilder& type);

    static MainGameDirector* Instance();

    void GoToStartDay();
    void GoToMainGame();
    void GoToEndDay();
    void GoToEndGameWin();
    void GoToEndGameLose();
    void LoadStartDay();
    void LoadMainGame();
    void LoadEndDay();
    void ResetAllBools();
    void ResetAllObjects();
    bool IsStartDay() const;
    bool IsMainGame() const;
    /// Whether the phase being entered comes from a reloaded game.
    bool IsLoad() const;

    engine::GameObject* OpenHighlightCanvas() const { return openHiglightCanvas.Get(); }
    void SetOpenHighlightCanvas(engine::Handle<engine::GameObject> v) { openHiglightCanvas = v; }
    void SetStartDayCanvas(engine::Handle<engine::GameObject> v) { startDayCanvas = v; }
    void SetEndDayCanvas(engine::Handle<engine::GameObject> v) { endDayCanvas = v; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Animator& Machine() const;
    static void Show(const engine::Handle<engine::GameObject>& object, bool shown);

    static inline MainGameDirector* instance = nullptr;
    engine::Handle<engine::GameObject> startDayCanvas;
    engine::Handle<engine::GameObject> endDayCanvas;
    engine::Handle<engine::GameObject> openHiglightCanvas;
};

}  // namespace korv::day
