/*
 * Moves the day between its phases by keeping three things in step: the state machine's flags, the
 * canvases shown and the phase stored in the game. Each GoTo call first clears all flags, then
 * sets its own, so one phase flag is up at a time. The Load calls do the same and add LOAD, which
 * the entered states can query through IsLoad.
 */
#include "day/MainGameDirector.h"

#include <stdexcept>

#include "rules/GameManager.h"

namespace korv::day {

namespace {
void SetPhase(data::GamePhase phase) {
    rules::GameManager::Instance()->Game().SetGamePhase(phase);
}
}  // namespace

void MainGameDirector::Describe(engine::TypeBuilder& type) {
    type.Property("startDayCanvas", &MainGameDirector::SetStartDayCanvas)
        .Property("endDayCanvas", &MainGameDirector::SetEndDayCanvas)
        .Property("openHiglightCanvas", &MainGameDirector::SetOpenHighlightCanvas)
        .Handler("GoToMainGame", &MainGameDirector::GoToMainGame)
        .Handler("GoToEndDay", &MainGameDirector::GoToEndDay);
}

MainGameDirector* MainGameDirector::Instance() {
    return instance;
}

void MainGameDirector::Awake() {
    instance = this;
}

void MainGameDirector::OnDestroy() {
    // A newer director may already have taken the place, and an older one going away must not
    // clear it.
    if (instance == this)
        instance = nullptr;
}

// The machine is looked up on each use, and its absence throws instead of handing back a null.
engine::Animator& MainGameDirector::Machine() const {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator)
        throw std::logic_error("MainGameDirector needs the day's state machine on its object");
    return *animator;
}

// An unassigned or destroyed canvas is skipped, so a scene can do without one.
void MainGameDirector::Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void MainGameDirector::GoToStartDay() {
    ResetAllBools();
    ResetAllObjects();
    Show(startDayCanvas, true);
    Show(openHiglightCanvas, true);
    Machine().SetBool(START_DAY, true);
    SetPhase(data::GamePhase::StartDay);
}

void MainGameDirector::GoToMainGame() {
    ResetAllBools();
    ResetAllObjects();
    Machine().SetBool(MAIN_GAME, true);
    SetPhase(data::GamePhase::MainGame);
}

void MainGameDirector::GoToEndDay() {
    ResetAllBools();
    ResetAllObjects();
    Show(endDayCanvas, true);
    Machine().SetBool(END_DAY, true);
    SetPhase(data::GamePhase::EndDay);
}

// A won game is saved in the end-of-day phase: the end states leave the phase and the objects.
void MainGameDirector::GoToEndGameWin() {
    ResetAllBools();
    Machine().SetBool(END_GAME_WIN, true);
}

void MainGameDirector::GoToEndGameLose() {
    ResetAllBools();
    Machine().SetBool(END_GAME_LOSE, true);
}

void MainGameDirector::LoadStartDay() {
    GoToStartDay();
    // LOAD has to come after the GoTo call, which lowers it together with the other flags.
    Machine().SetBool(LOAD, true);
}

void MainGameDirector::LoadMainGame() {
    GoToMainGame();
    Machine().SetBool(LOAD, true);
}

void MainGameDirector::LoadEndDay() {
    GoToEndDay();
    Machine().SetBool(LOAD, true);
}

void MainGameDirector::ResetAllBools() {
    auto& machine = Machine();
    // A new flag belongs in this list too, or it would stay up across phase changes.
    for (const char* flag : {START_DAY, MAIN_GAME, END_DAY, END_GAME_WIN, END_GAME_LOSE, LOAD})
        machine.SetBool(flag, false);
}

void MainGameDirector::ResetAllObjects() {
    Show(startDayCanvas, false);
    Show(endDayCanvas, false);
    Show(openHiglightCanvas, false);
}

bool MainGameDirector::IsStartDay() const {
    return Machine().GetBool(START_DAY);
}

bool MainGameDirector::IsMainGame() const {
    return Machine().GetBool(MAIN_GAME);
}

bool MainGameDirector::IsLoad() const {
    return Machine().GetBool(LOAD);
}

}  // namespace korv::day
