#pragma once

#include <string>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::screens::menus {

/// The win screen's buttons: back to the menu, a new game, or the won game in endless mode.
class EndGameLinks : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "EndGameLinks";
    static void Describe(engine::TypeBuilder& type);

    void GoToMainMenu();
    void NewGame();
    void ContinueGame(bool goAnyway);

protected:
    void Awake() override;

private:
    void PlaySound();

    engine::Handle<engine::AudioSource> sfx;
    std::string infiniteModeWindowPrefab;
};

}  // namespace korv::screens::menus
