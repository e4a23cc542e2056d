/*
 * Hands the menu screens' component types to the engine's registry, one template call for each
 * type. Nothing is created here and no state is kept. Registration works with the type alone, and
 * the components shown here, such as MusicPlayer and OptionsWindow, each carry a TYPE_NAME and a
 * static Describe that binds their fields and handlers to strings. Apart from this class's own
 * header, each header included above the function has its one matching line in Register.
 */
#include "screens/menus/MenuScreens.h"

#include "screens/menus/CanvasResolutionRegulator.h"
#include "screens/menus/ConnectionProblemWindowCanvas.h"
#include "screens/menus/ConnectionWindowCloseButton.h"
#include "screens/menus/CreditsCanvas.h"
#include "screens/menus/CreditsScrollingText.h"
#include "screens/menus/DefaultButton.h"
#include "screens/menus/DisclaimerWindowCanvas.h"
#include "screens/menus/EndGameLinks.h"
#include "screens/menus/EndGameLoseCanvas.h"
#include "screens/menus/EndGameMenu.h"
#include "screens/menus/EndGameWinCanvas.h"
#include "screens/menus/FaderCanvass.h"
#include "screens/menus/FadingPanelCanvas.h"
#include "screens/menus/ForceLetterboxing.h"
#include "screens/menus/GPGWindowCanvas.h"
#include "screens/menus/GameOptionsButton.h"
#include "screens/menus/GenericOkCancelWindowCanvas.h"
#include "screens/menus/GenericWindow.h"
#include "screens/menus/GetTolmarWindowCanvas.h"
#include "screens/menus/HelpButton.h"
#include "screens/menus/HolidayContentManager.h"
#include "screens/menus/InfiniteModeWindowCanvas.h"
#include "screens/menus/KeyboardChoices.h"
#include "screens/menus/LocalizationCanvas.h"
#include "screens/menus/MainMenuManager.h"
#include "screens/menus/MusicPlayer.h"
#include "screens/menus/NewVersionAvailable.h"
#include "screens/menus/NumberKeyButton.h"
#include "screens/menus/OptionsWindow.h"
#include "screens/menus/PreSceneCanvasManager.h"
#include "screens/menus/PrivacyWindowCanvasManager.h"
#include "screens/menus/QuitGameWindowCanvas.h"
#include "screens/menus/RateUsWindowCanvas.h"
#include "screens/menus/ShareManager.h"
#include "screens/menus/SocialButton.h"
#include "screens/menus/TutorialWindowCanvas.h"
#include "screens/menus/ViewCreditsButton.h"
#include "text/UILocalization.h"
#include "text/UILocalizationKeys.h"

namespace korv::screens::menus {

// The calls share only the registry and no result is used, so no line here reads what another
// produced. A new menu component needs two edits in this file: its header in the include list and
// its own Register line, since a component missing from the list is not announced to the registry
// by this function.
void MenuScreens::Register(engine::ComponentRegistry& registry) {
    // These two come from the text namespace, not from the menus, and are registered here along
    // with the screens.
    registry.Register<text::UILocalization>();
    registry.Register<text::UILocalizationKeys>();
    registry.Register<GenericWindow>();
    registry.Register<GenericOkCancelWindowCanvas>();
    registry.Register<ConnectionProblemWindowCanvas>();
    registry.Register<ConnectionWindowCloseButton>();
    registry.Register<TutorialWindowCanvas>();
    registry.Register<HelpButton>();
    registry.Register<FaderCanvass>();
    registry.Register<FadingPanelCanvas>();
    registry.Register<CanvasResolutionRegulator>();
    registry.Register<ForceLetterboxing>();
    registry.Register<QuitGameWindowCanvas>();
    registry.Register<PreSceneCanvasManager>();
    registry.Register<MainMenuManager>();
    registry.Register<InfiniteModeWindowCanvas>();
    registry.Register<DisclaimerWindowCanvas>();
    registry.Register<OptionsWindow>();
    registry.Register<GameOptionsButton>();
    registry.Register<LocalizationCanvas>();
    registry.Register<EndGameWinCanvas>();
    registry.Register<EndGameLoseCanvas>();
    registry.Register<EndGameMenu>();
    registry.Register<EndGameLinks>();
    registry.Register<CreditsCanvas>();
    registry.Register<CreditsScrollingText>();
    registry.Register<ViewCreditsButton>();
    // OptionsWindow reaches this component through MusicPlayer::Instance() and checks for null, so
    // the options still work where no player exists.
    registry.Register<MusicPlayer>();
    registry.Register<DefaultButton>();
    registry.Register<KeyboardChoices>();
    // Its Update relies on the static checks of KeyboardChoices, registered just above.
    registry.Register<NumberKeyButton>();
    registry.Register<PrivacyWindowCanvasManager>();
    registry.Register<NewVersionAvailable>();
    registry.Register<GetTolmarWindowCanvas>();
    registry.Register<HolidayContentManager>();
    registry.Register<ShareManager>();
    registry.Register<SocialButton>();
    registry.Register<RateUsWindowCanvas>();
    registry.Register<GPGWindowCanvas>();
}

}  // namespace korv::screens::menus
