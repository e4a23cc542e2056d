#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/DialogueChoice.h"
#include "data/NPC.h"
#include "data/NPCAssetInfo.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "screens/shop/BalloonAction.h"

namespace korv::day {
class CustomerFigure;
}
namespace korv::engine {
class Animator;
class GameObject;
class Text;
}  // namespace korv::engine

namespace korv::screens::shop {

class NPCBaloonButton;
class TradeControls;

/// The customer's voice at the counter and the player's answers outside the haggle: one line of
/// speech and up to three answer buttons that pop in and out. It carries every step of a visit
/// that is not a counter-offer, and the dialogues of the story characters.
class NPCBaloon final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "NPCBaloon";
    static constexpr int BUTTON_COUNT = 3;
    static constexpr int POLICE_REPUTATION = 10;
    static constexpr int LEFT_CAUGHT_FAKE_REPUTATION = -10;
    static constexpr int BRAINWASH_POSITION_AFTER_VERDICT = 1;
    static void Describe(engine::TypeBuilder& type);

    ~NPCBaloon() override;
    static NPCBaloon* Instance() { return instance; }

    /// A slot holds nothing, an action, or the id of a dialogue choice.
    using Slot = std::variant<std::monostate, BalloonAction, int>;

    void PopIn();
    void PopOut();
    bool IsIn() const;
    void PresentationSpeech(data::NPCAssetInfo& visit);
    void AlreadySold(const data::NPC& npc);
    /// Pops out every button that is shown.
    void ResetAllButtons();
    void SetAllScanControls(bool state);
    void ExitLetsSeeWindow(bool fakeRecognized);
    void SetFinalSpeech(const std::string& speech);
    void SetFakeSpeech(const std::string& speech);
    void PopBrainwashButtonForNegotiation(int position);
    /// Opens the scanner on the customer's item.
    void ShowScanItem(day::CustomerFigure& figure);
    /// The visit has left the counter: nothing of it is on offer any more.
    void EndVisit();
    void SetSpeech(const std::string& speech);
    /// The label over the balloon: the customer's kind, or a story character's name, in the
    /// colour of his kind.
    void SetStyle(const std::string& label, const data::Color& colour);
    void FireTrigger(const std::string& trigger);

    bool IsPresentationSpeech() const { return isPresentationSpeech; }
    void SetIsPresentationSpeech(bool v) { isPresentationSpeech = v; }
    bool IsNegotiationTime() const { return isNegotiationTime; }
    const std::array<Slot, BUTTON_COUNT>& Buttons() const { return buttons; }

    /// Bound to the three buttons with their positions.
    void ButtonPressed(int buttonNumber);
    void PopButton(NPCBaloonButton& button, const std::string& label, Slot action);
    void PopDialogueButtons(std::vector<data::DialogueChoice> choices);
    int GetButtonPosition(const NPCBaloonButton& button) const;
    NPCBaloonButton* GetButtonByPosition(int position) const;
    void SetAllInvControls(bool state);
    void PlayButtonSound();
    /// The label of a dialogue choice: its text with the skill check and its effect.
    static std::string ParseDialogueChoiceText(const data::DialogueChoice& choice);

    // The actions, each run by its button.
    void LetsSee();
    void Later();
    void LetsNotDeal();
    void LetsDeal();
    void ItsAFake();
    void FakeCallPolice();
    void LetsNotDealFake();
    void TapToContinueSuspance();
    void ResetNegotiation();

protected:
    void Awake() override;
    void Start() override;

private:
    static NPCBaloon* instance;

    engine::Routine IEPopButton(engine::Handle<NPCBaloonButton> button);
    engine::Routine IEPopDialogueButtons(std::vector<data::DialogueChoice> choices);
    engine::Routine IELetsSee();
    bool AnyButtonPopping() const;
    void RunAction(int action);
    void PopLaterGoAwayButtons();
    void PopLetsDealLaterGoAwayButtons();
    void OpeningLine();
    void ParseButtonPressedForBrainwash(int position);
    void ButtonPressedForEncounters();
    void OpenEndTradeWindowOnRefusal(const std::string& description);
    data::NPCAssetInfo* CounterVisit() const;
    day::CustomerFigure* CounterFigure() const;
    engine::Animator* Animator() const;
    void SetButtonClip(engine::ClipRef clip) { button = std::move(clip.clip); }

    engine::AudioClipPtr button;
    std::string brainwasherCanvas;
    std::string itemDetailsWindowPrefab;
    engine::Handle<engine::Text> npcSpeech;
    std::string finalSpeech;
    bool alreadyTapped = false;
    bool isPresentationSpeech = false;
    bool isNegotiationTime = false;
    engine::Handle<TradeControls> tradeControls;
    std::array<Slot, BUTTON_COUNT> buttons{};
    engine::Handle<engine::GameObject> npcBaloonButtons;
    std::array<engine::Handle<NPCBaloonButton>, BUTTON_COUNT> baloonButtons{};
    bool buttonPressed = false;
    data::DialogueChoice selectedChoice;
};

}  // namespace korv::screens::shop
