#pragma once

// The real front end over the day's test driver: the scenes and templates as packaged, the
// screens' windows and music in place of the driver's stand-ins.
#include <gtest/gtest.h>

#include "day/DayCycleDriver.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Text.h"
#include "screens/ScreenHooks.h"
#include "storage/SaveService.h"
#include "storage/SmallGame.h"

namespace korv::screens::test {

class FrontEndTest : public ::testing::Test {
protected:
    FrontEndTest() {
        auto hooks = screenHooks.Hooks();
        hooks.services = &driver.services;
        hooks.quitApplication = [this] { ++quits; };
        day::DayHooks::Use(hooks);
    }

    engine::Engine& Engine() { return driver.GetEngine(); }
    engine::HeadlessBackend& Backend() { return driver.Backend(); }
    engine::GameObject* Find(std::string_view path) { return Engine().Scene().Find(path); }
    /// Loads the run's first scene and steps until the scene named is on screen.
    void OpenAt(std::string_view scene) {
        Engine().LoadScene("A0_PreliminaryScene");
        Backend().Step(3);
        if (Engine().ActiveSceneName() != scene) {
            Engine().LoadScene(scene);
            Backend().Step(2);
        }
    }
    std::vector<std::string> Windows() {
        std::vector<std::string> names;
        for (const auto& root : Engine().Scene().Roots())
            if (auto* canvas = root->GetComponent<engine::Canvas>();
                canvas && canvas->Modal() && !root->PendingDestroy())
                names.push_back(root->Name());
        return names;
    }
    bool Interactable(std::string_view path) {
        return Find(path)->GetComponent<engine::Button>()->Interactable();
    }
    std::string TextAt(std::string_view path) {
        return Find(path)->GetComponent<engine::Text>()->VisibleText();
    }
    void Escape() {
        Backend().PressKey(engine::Key::Escape);
        Backend().Step(2);
    }
    void SaveAGame(bool endless) {
        data::Game game = korv::test::SmallGame();
        game.SetInfiniteMode(endless);
        ASSERT_TRUE(storage::SaveService::SaveGame(game, true));
    }

    day::test::DayCycleDriver driver;
    ScreenHooks screenHooks{driver.GetEngine()};
    int quits = 0;
};

}  // namespace korv::screens::test
