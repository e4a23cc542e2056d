/*
 * Runs the conversation with the customer at the counter: what the balloon says, which buttons it
 * offers and what a press does. PresentationSpeech opens the visit and PopButton stores an action
 * or a dialogue choice id in the slot of each button it shows. ButtonPressed reads that slot back
 * and either invokes the handler named by the action or, for a recurrent character, resolves the
 * dialogue choice and moves to the next dialogue. The customer is looked up anew at the front of
 * the NPCQueue, and the price talk lives in the TradeManager's TradeService. The buttonPressed
 * latch lets one press through at a time.
 */
#include "screens/shop/NPCBaloon.h"

#include "data/Enum.h"
#include "data/Log.h"
#include "data/Utils.h"
#include "day/CustomerFigure.h"
#include "day/NPCQueue.h"
#include "day/TradeManager.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "engine/Text.h"
#include "rules/EncounterService.h"
#include "rules/GameManager.h"
#include "rules/GameVisitServices.h"
#include "rules/PCManager.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/GenericWindow.h"
#include "screens/menus/TutorialWindowCanvas.h"
#include "screens/shop/ItemDetails.h"
#include "screens/shop/NPCBaloonButton.h"
#include "screens/shop/ScanWindowCanvas.h"
#include "screens/shop/TableGameInfo.h"
#include "screens/shop/TradeControls.h"
#include "storage/AssetBundleManager.h"
#include "storage/DatabaseManager.h"
#include "storage/OptionsService.h"
#include "text/TextManager.h"
#include "text/WindowTexts.h"

namespace korv::screens::shop {

NPCBaloon* NPCBaloon::instance = nullptr;

namespace {

using data::DialogueChoiceConditionKey;
using data::DialogueChoiceEffectKey;

constexpr const char* SCAN_CONTROLS = "ScanControls";

// std::stoi throws on text that does not start with a number or does not fit an int, so this is
// called only in the cases whose effect carries a number, not ahead of the switch.
int EffectValue(const data::DialogueChoice& choice) {
    return std::stoi(choice.EffectValue());
}

rules::GameManager& Games() {
    return *rules::GameManager::Instance();
}

// The names returned here must match the handlers registered in Describe, since ButtonPressed
// passes them to Invoke. A new BalloonAction therefore needs a case here and a handler there.
std::string ActionHandler(BalloonAction action) {
    switch (action) {
        case BalloonAction::LetsSee:
            return "LetsSee";
        case BalloonAction::Later:
            return "Later";
        case BalloonAction::LetsNotDeal:
            return "LetsNotDeal";
        case BalloonAction::LetsDeal:
            return "LetsDeal";
        case BalloonAction::ItsAFake:
            return "ItsAFake";
        case BalloonAction::FakeCallPolice:
            return "FakeCallPolice";
        case BalloonAction::LetsNotDealFake:
            return "LetsNotDealFake";
        case BalloonAction::TapToContinueSuspance:
            return "TapToContinueSuspance";
        case BalloonAction::ResetNegotiation:
            return "ResetNegotiation";
    }
    return {};
}

}  // namespace

void NPCBaloon::Describe(engine::TypeBuilder& type) {
    type.Property("button", &NPCBaloon::SetButtonClip)
        .Property("brainwasherCanvas", &NPCBaloon::brainwasherCanvas)
        .Property("itemDetailsWindowPrefab", &NPCBaloon::itemDetailsWindowPrefab)
        .Handler("ButtonPressed", &NPCBaloon::ButtonPressed)
        .Handler("LetsSee", &NPCBaloon::LetsSee)
        .Handler("Later", &NPCBaloon::Later)
        .Handler("LetsNotDeal", &NPCBaloon::LetsNotDeal)
        .Handler("LetsDeal", &NPCBaloon::LetsDeal)
        .Handler("ItsAFake", &NPCBaloon::ItsAFake)
        .Handler("FakeCallPolice", &NPCBaloon::FakeCallPolice)
        .Handler("LetsNotDealFake", &NPCBaloon::LetsNotDealFake)
        .Handler("TapToContinueSuspance", &NPCBaloon::TapToContinueSuspance)
        .Handler("ResetNegotiation", &NPCBaloon::ResetNegotiation);
}

NPCBaloon::~NPCBaloon() {
    // Awake of a newer balloon may already have taken over the pointer; clearing it without this
    // check would wipe out the live one.
    if (instance == this)
        instance = nullptr;
}

void NPCBaloon::Awake() {
    instance = this;
    if (engine::GameObject* text = Owner().Find("Text"))
        npcSpeech = text->GetComponent<engine::Text>();
    npcBaloonButtons = Owner().Find("NPCBaloonButtons");
    for (int i = 0; i < BUTTON_COUNT; ++i)
        if (engine::GameObject* object = Owner().Find("NPCBaloonButtons/Button" + std::to_string(i)))
            baloonButtons[i] = object->GetComponent<NPCBaloonButton>();
}

void NPCBaloon::Start() {
    tradeControls = Scene().FindObjectOfType<TradeControls>();
}

engine::Animator* NPCBaloon::Animator() const {
    return GetComponent<engine::Animator>();
}

void NPCBaloon::PopIn() {
    // The trigger is set only while the balloon is out, so a call made when IsIn is already true
    // does not replay the animation; PopOut mirrors this.
    if (auto* animator = Animator(); animator && !animator->GetBool("IsIn"))
        animator->SetTrigger("popIn");
}

void NPCBaloon::PopOut() {
    if (auto* animator = Animator(); animator && animator->GetBool("IsIn"))
        animator->SetTrigger("popOut");
}

bool NPCBaloon::IsIn() const {
    auto* animator = Animator();
    return animator && animator->GetBool("IsIn");
}

void NPCBaloon::SetSpeech(const std::string& speech) {
    if (npcSpeech)
        npcSpeech->SetText(speech);
}

void NPCBaloon::SetStyle(const std::string& label, const data::Color& colour) {
    if (engine::GameObject* object = Owner().Find("BuyerSeller/Label"))
        if (auto* text = object->GetComponent<engine::Text>()) {
            text->SetText(label);
            text->SetColor({colour.r, colour.g, colour.b, colour.a});
        }
}

void NPCBaloon::FireTrigger(const std::string& trigger) {
    if (auto* animator = Animator())
        animator->SetTrigger(trigger);
}

day::CustomerFigure* NPCBaloon::CounterFigure() const {
    day::NPCQueue* queue = day::NPCQueue::Instance();
    // The customer at the counter is the front of the visible queue. An empty queue gives null,
    // which CounterVisit passes on, so callers have to test the result.
    if (!queue || queue->VisibleCustomerQueue().empty())
        return nullptr;
    return queue->VisibleCustomerQueue().front().Get();
}

data::NPCAssetInfo* NPCBaloon::CounterVisit() const {
    day::CustomerFigure* figure = CounterFigure();
    return figure ? figure->Info().get() : nullptr;
}

void NPCBaloon::EndVisit() {
    // Clearing isNegotiationTime makes ResetNegotiation return early, and emptying the slots keeps
    // an action of this visit from running for the next customer.
    isPresentationSpeech = false;
    isNegotiationTime = false;
    for (Slot& slot : buttons)
        slot = std::monostate{};
}

// --- Buttons -------------------------------------------------------------------------------------

void NPCBaloon::PopButton(NPCBaloonButton& target, const std::string& label, Slot action) {
    target.PopIn();
    target.SetLabel(label);
    // The button's place in baloonButtons selects the slot that ButtonPressed reads later. A
    // button outside the array gives -1: it still pops in, but no action is stored for it.
    const int position = GetButtonPosition(target);
    if (position >= 0)
        buttons[position] = std::move(action);
    StartRoutine(IEPopButton(&target));
}

engine::Routine NPCBaloon::IEPopButton(engine::Handle<NPCBaloonButton> target) {
    // The handle is captured by value and tested first, so the wait also ends if the button goes
    // away while it is still popping. Only then is the latch opened, which means presses made
    // during the animation are ignored.
    engine::WaitUntil settled{[target] { return !target || !target->Pop(); }};
    co_await settled;
    buttonPressed = false;
}

int NPCBaloon::GetButtonPosition(const NPCBaloonButton& target) const {
    for (int i = 0; i < BUTTON_COUNT; ++i)
        if (baloonButtons[i].Get() == &target)
            return i;
    return -1;
}

NPCBaloonButton* NPCBaloon::GetButtonByPosition(int position) const {
    return position >= 0 && position < BUTTON_COUNT ? baloonButtons[position].Get() : nullptr;
}

bool NPCBaloon::AnyButtonPopping() const {
    for (const auto& b : baloonButtons)
        if (b && b->Pop())
            return true;
    return false;
}

void NPCBaloon::ResetAllButtons() {
    for (const auto& b : baloonButtons)
        if (b && b->IsIn())
            b->PopOut();
}

void NPCBaloon::SetAllScanControls(bool state) {
    engine::GameObject* controls = Scene().Find(SCAN_CONTROLS);
    // The controls are looked for at the top of the scene first and then under the Canvas; with
    // neither found the call changes nothing.
    if (!controls)
        if (engine::GameObject* canvas = Scene().Find("Canvas"))
            controls = canvas->Find(SCAN_CONTROLS);
    if (!controls)
        return;
    for (engine::Button* b : controls->GetComponentsInChildren<engine::Button>(true))
        b->SetInteractable(state);
}

void NPCBaloon::SetAllInvControls(bool state) {
    if (auto* table = Scene().FindObjectOfType<TableGameInfo>())
        table->SetInventoryButton(state);
}

void NPCBaloon::PlayButtonSound() {
    auto* source = GetComponent<engine::AudioSource>();
    if (source && button)
        source->SetClip(button);
    ScreenUtils::PlayEffectAudioSource(source);
}

void NPCBaloon::ButtonPressed(int buttonNumber) {
    // The latch is set by the first press and released by IEPopButton once a new button has
    // settled, so a double click cannot run two actions. The range check guards the index into
    // buttons below.
    if (buttonPressed || buttonNumber < 0 || buttonNumber >= BUTTON_COUNT)
        return;
    buttonPressed = true;
    PlayButtonSound();
    ResetAllButtons();
    data::NPCAssetInfo* visit = CounterVisit();
    // A recurrent character's slots hold choice ids rather than actions, so its presses take a
    // separate path. It is tested before the slot is read as a BalloonAction.
    if (visit && visit->Npc().Type() == data::NPCType::RECURRENT) {
        ParseButtonPressedForBrainwash(buttonNumber);
        return;
    }
    // An empty slot matches no action and the press ends here. The handler runs through Invoke
    // with a delay of 0 rather than by a direct call.
    if (const auto* action = std::get_if<BalloonAction>(&buttons[buttonNumber]))
        Invoke(ActionHandler(*action), 0);
}

void NPCBaloon::PopLaterGoAwayButtons() {
    day::NPCQueue* queue = day::NPCQueue::Instance();
    // Later makes sense only when someone else can take the place. With one customer queued, the
    // refusal sits on button 1 and button 2 is left alone; with two or more, Later takes button 1
    // and the refusal moves to button 2. Button 0 is left to the caller.
    const bool others = queue && queue->TotalCustomerQueue().size() > 1;
    if (others) {
        PopButton(*baloonButtons[1], text::TextManager::Later(), BalloonAction::Later);
        PopButton(*baloonButtons[2], text::TextManager::NotInterested(), BalloonAction::LetsNotDeal);
    } else {
        PopButton(*baloonButtons[1], text::TextManager::NotInterested(), BalloonAction::LetsNotDeal);
    }
}

void NPCBaloon::PopLetsDealLaterGoAwayButtons() {
    PopButton(*baloonButtons[0], text::TextManager::LetsDeal(), BalloonAction::LetsDeal);
    PopLaterGoAwayButtons();
}

// --- The visit -------------------------------------------------------------------------------------

void NPCBaloon::PresentationSpeech(data::NPCAssetInfo& visit) {
    data::Log::Info("At the counter: " + data::EnumToString(visit.Npc().Type()) + " " +
                    visit.Npc().Generality().getFullName());
    if (visit.Npc().Type() != data::NPCType::RECURRENT) {
        // Both flags are set here because the previous customer may have been in a negotiation;
        // LetsDeal turns isNegotiationTime on again.
        isPresentationSpeech = true;
        isNegotiationTime = false;
        rules::GameVisitServices services(*rules::PCManager::Instance(), *rules::ShopManager::Instance());
        SetSpeech(visit.NpcStartingSpeech(services));
        PopButton(*baloonButtons[0], text::TextManager::LetsSee(), BalloonAction::LetsSee);
        PopLaterGoAwayButtons();
        SetAllScanControls(true);
        return;
    }
    const data::Game& game = Games().Game();
    // -1 means that no encounter or dialogue is active. The character is then sent off through
    // LetsNotDeal, so the queue moves on instead of waiting at a balloon without buttons.
    if (game.ActiveEncounterId() == -1 || game.ActiveDialogueId() == -1) {
        data::Log::Error("Active encounters values not set for recurrent character!");
        return LetsNotDeal();
    }
    // Reached again for each further step of the same encounter, because
    // ButtonPressedForEncounters calls this method after changing the active dialogue id.
    isPresentationSpeech = false;
    auto encounter =
        storage::DatabaseManager::Instance()->GetDataService().FindEncounter(game.ActiveEncounterId());
    const data::Dialogue* dialogue = encounter ? encounter->GetDialogue(game.ActiveDialogueId()) : nullptr;
    if (!dialogue) {
        data::Log::Error("Active dialogue ID " + std::to_string(game.ActiveDialogueId()) +
                         " does not belong to the active encounter " +
                         std::to_string(game.ActiveEncounterId()) + "!");
        return LetsNotDeal();
    }
    SetSpeech(text::TextManager::GetLocalizedTextByKey(dialogue->BaloonTextKey()));
    PopDialogueButtons(dialogue->ChoiceList());
}

void NPCBaloon::AlreadySold(const data::NPC& npc) {
    if (tradeControls)
        tradeControls->DisableControllerButtons();
    SetSpeech(text::TextManager::AlreadySold(npc));
    // Continue carries the plain refusal here, so the customer leaves without ExecuteNoDeal and
    // without a change of reputation from this class.
    PopButton(*baloonButtons[0], text::WindowTexts::Continue(), BalloonAction::LetsNotDeal);
}

void NPCBaloon::ShowScanItem(day::CustomerFigure& figure) {
    if (auto* window = ScreenUtils::OpenWindowWith<ScanWindowCanvas>(GetEngine(), itemDetailsWindowPrefab))
        window->Initialize(figure, true);
}

void NPCBaloon::ExitLetsSeeWindow(bool fakeRecognized) {
    SetSpeech(text::TextManager::WhatDoYouThink());
    day::TradeManager* trade = day::TradeManager::Instance();
    const bool seller = trade && trade->TradeService() && trade->TradeService()->Npc().isSeller();
    // Only a seller can be confronted over a fake the player has spotted. A buyer, or an item not
    // recognised as fake, gets the usual deal, later and refuse buttons.
    if (fakeRecognized && seller) {
        PopButton(*baloonButtons[0], text::TextManager::HeyThisIsFake(), BalloonAction::ItsAFake);
        PopButton(*baloonButtons[1],
                  text::TextManager::HeyThisIsFakePolice() + " " +
                      text::TextManager::DialogueChoiceWithRepChange(POLICE_REPUTATION),
                  BalloonAction::FakeCallPolice);
        return;
    }
    PopLetsDealLaterGoAwayButtons();
}

void NPCBaloon::OpeningLine() {
    day::TradeManager* trade = day::TradeManager::Instance();
    // The trade service must exist here: LetsDeal and ResetNegotiation both check it before
    // calling. An offer of -1 means the customer has named no price, so he asks for the player's;
    // any other value is spoken as his first price.
    const int offer = trade->TradeService()->Trade().Offer();
    SetSpeech(offer == -1 ? text::TextManager::WhatsYourPrice() : text::TextManager::MyFirstPriceIs(offer));
}

void NPCBaloon::SetFinalSpeech(const std::string& speech) {
    // The verdict is held back and a suspense line is spoken first. TapToContinueSuspance shows
    // the stored speech on the first tap and closes the trade on the second, so alreadyTapped must
    // start false for each verdict.
    finalSpeech = speech;
    alreadyTapped = false;
    if (tradeControls)
        tradeControls->DisableControllerButtons();
    SetSpeech(text::TextManager::GetSupsanceSpeech());
    PopButton(*baloonButtons[0], text::WindowTexts::Continue(), BalloonAction::TapToContinueSuspance);
}

void NPCBaloon::SetFakeSpeech(const std::string& speech) {
    if (tradeControls)
        tradeControls->DisableControllerButtons();
    if (data::NPCAssetInfo* visit = CounterVisit()) {
        // Copied out before the loop, where it is compared with every queued buyer. The shop item,
        // this visit and each buyer wanting the same inventory id are marked together, so
        // ItemDetails shows the fake stamp for those later buyers too.
        const std::string wanted = visit->Npc().InventoryId();
        if (data::InventoryItem* item = rules::ShopManager::Instance()->FindInventoryItem(wanted))
            item->SetIdentifiedAsCounterfeit(true);
        visit->SetPcItemFakeRecognized(true);
        for (const auto& other : day::NPCQueue::Instance()->TotalCustomerQueue())
            if (other->Npc().isBuyer() && other->Npc().InventoryId() == wanted)
                other->SetPcItemFakeRecognized(true);
    }
    SetSpeech(speech);
    PopButton(*baloonButtons[0], text::WindowTexts::Continue(), BalloonAction::LetsNotDealFake);
    // The brainwash is offered beside Continue only while a charge is left.
    if (Games().Game().BrainwashAvailable() > 0)
        PopBrainwashButtonForNegotiation(BRAINWASH_POSITION_AFTER_VERDICT);
}

void NPCBaloon::PopBrainwashButtonForNegotiation(int position) {
    if (NPCBaloonButton* target = GetButtonByPosition(position))
        PopButton(*target, text::TextManager::Brainwash(Games().Game().BrainwashAvailable()),
                  BalloonAction::ResetNegotiation);
}

void NPCBaloon::PopDialogueButtons(std::vector<data::DialogueChoice> choices) {
    StartRoutine(IEPopDialogueButtons(std::move(choices)));
}

engine::Routine NPCBaloon::IEPopDialogueButtons(std::vector<data::DialogueChoice> choices) {
    // The previous answer buttons may still be popping out after ResetAllButtons; reusing them
    // before they settle would start both animations on one button. The choices are taken by value
    // because the routine goes on after its caller has returned.
    engine::WaitUntil settled{[this] { return !AnyButtonPopping(); }};
    co_await settled;
    int position = 0;
    for (const data::DialogueChoice& choice : choices) {
        if (position == BUTTON_COUNT)
            break;
        bool holds = false;
        try {
            // A condition that throws is logged and counts as not met, so one bad choice does not
            // take the rest of the dialogue with it.
            holds = rules::EncounterService::IsDialogueChoiceConditionVerified(choice.ConditionKey(),
                                                                               choice.ConditionValue());
        } catch (const std::exception& e) {
            data::Log::Error(std::string("Dialogue choice ") + std::to_string(choice.Id()) + ": " + e.what());
        }
        // position advances only for a choice that holds, which leaves no gaps: if the second of
        // three fails, the first and third land on buttons 0 and 1. The slot keeps the choice's
        // own id, because its position no longer matches the list.
        if (holds)
            PopButton(*baloonButtons[position++], ParseDialogueChoiceText(choice), choice.Id());
    }
    // The step would otherwise hold the character at the counter for good, and the day with him.
    if (position == 0) {
        data::Log::Error("Dialogue " + std::to_string(Games().Game().ActiveDialogueId()) +
                         " offers no valid choice: the encounter ends");
        PopButton(*baloonButtons[0], text::WindowTexts::Continue(), BalloonAction::LetsNotDeal);
    }
}

std::string NPCBaloon::ParseDialogueChoiceText(const data::DialogueChoice& choice) {
    // A brainwash choice shows the number of charges left in place of its own text, with neither a
    // skill prefix nor an effect suffix.
    if (choice.ConditionKey() == DialogueChoiceConditionKey::HAS_BRAINWASHER_POWER)
        return text::TextManager::Brainwash(Games().Game().BrainwashAvailable());
    std::string label = text::TextManager::GetLocalizedTextByKey(choice.TextKey());
    switch (choice.ConditionKey()) {
        case DialogueChoiceConditionKey::HAS_CHARISMA:
        case DialogueChoiceConditionKey::HAS_COMPETENCE:
        case DialogueChoiceConditionKey::HAS_INSIGHT:
        case DialogueChoiceConditionKey::HAS_LUCK:
            // The skill tag goes in front of the text and the effect's cash, inventory or
            // reputation change is added behind it by the switch below, so one label can carry
            // both.
            label = text::TextManager::DialogueChoiceWithSkillCheck(choice.ConditionKey()) + label;
            break;
        default:
            break;
    }
    const int level = static_cast<int>(Games().Game().Level());
    rules::ShopManager& shop = *rules::ShopManager::Instance();
    switch (choice.EffectKey()) {
        case DialogueChoiceEffectKey::GAIN_CASH:
            return label + text::TextManager::DialogueChoiceWithCashChange(EffectValue(choice), true);
        case DialogueChoiceEffectKey::LOSE_LEVEL_CASH:
            // Level effects store a base figure, not an amount of money: GetCashByLevel turns it
            // into cash for the player's present level, and that result is what the label shows.
            return label + text::TextManager::DialogueChoiceWithCashChange(
                               data::Utils::GetCashByLevel(EffectValue(choice), level), false);
        case DialogueChoiceEffectKey::GAIN_LEVEL_CASH:
            return label + text::TextManager::DialogueChoiceWithCashChange(
                               data::Utils::GetCashByLevel(EffectValue(choice), level), true);
        case DialogueChoiceEffectKey::LOSE_ITEM:
        case DialogueChoiceEffectKey::LOSE_LOWEST_ITEMS:
            return label + text::TextManager::DialogueChoiceWithInvChange(EffectValue(choice), false);
        case DialogueChoiceEffectKey::WIN_ITEM:
        case DialogueChoiceEffectKey::WIN_RARE_ITEM:
            return label + text::TextManager::DialogueChoiceWithInvChange(EffectValue(choice), true);
        case DialogueChoiceEffectKey::LOSE_MOST_VALUABLE_ITEM:
            // The count is fixed at 1 because the effect names a single item; its EffectValue is
            // not read.
            return label + text::TextManager::DialogueChoiceWithInvChange(1, false);
        case DialogueChoiceEffectKey::LOSE_ALL_ITEMS:
            return label +
                   text::TextManager::DialogueChoiceWithInvChange(shop.GetNumberOfItemsInInventory(), false);
        case DialogueChoiceEffectKey::LOSE_FAKES_FOR_CASH:
            return label +
                   text::TextManager::DialogueChoiceWithCashChange(shop.GetValueOfAllFakesForPolice(), true);
        case DialogueChoiceEffectKey::PAY_MAFIA_FOR_FAKE: {
            const data::NPCAssetInfo* visit = instance ? instance->CounterVisit() : nullptr;
            // The price depends on the item of the customer at the counter and falls back to 0
            // when there is no visit.
            const int price = visit ? rules::ShopManager::GetPriceOfFakeFromMafia(visit->Npc().Item()) : 0;
            return label + text::TextManager::DialogueChoiceWithCashChange(price, false);
        }
        case DialogueChoiceEffectKey::CHANGE_REPUTATION:
        case DialogueChoiceEffectKey::RESOLVE_MAFIA_BOSS_DENIAL:
            return label + text::TextManager::DialogueChoiceWithRepChange(EffectValue(choice));
        default:
            return label;
    }
}

void NPCBaloon::ParseButtonPressedForBrainwash(int position) {
    const data::Game& game = Games().Game();
    auto encounter =
        storage::DatabaseManager::Instance()->GetDataService().FindEncounter(game.ActiveEncounterId());
    const data::Dialogue* dialogue = encounter ? encounter->GetDialogue(game.ActiveDialogueId()) : nullptr;
    // Takes every press made with a recurrent character, not just brainwashes. The slot's id is
    // looked up in the dialogue that is active now, so a slot holding an action, or an id that
    // dialogue does not know, leaves choice null.
    const int* choiceId = std::get_if<int>(&buttons[position]);
    const data::DialogueChoice* choice = dialogue && choiceId ? dialogue->GetChoice(*choiceId) : nullptr;
    if (!choice) {
        // The no-choice Continue, or a slot the dialogue lacks: the character leaves.
        if (const auto* action = std::get_if<BalloonAction>(&buttons[position]))
            Invoke(ActionHandler(*action), 0);
        else
            LetsNotDeal();
        return;
    }
    // Copied, so ButtonPressedForEncounters works on its own choice and does not depend on the
    // encounter loaded above.
    selectedChoice = *choice;
    if (selectedChoice.EffectKey() == DialogueChoiceEffectKey::CONSUME_BRAINWASH)
        ScreenUtils::OpenWindow(GetEngine(), brainwasherCanvas);
    ButtonPressedForEncounters();
}

void NPCBaloon::ButtonPressedForEncounters() {
    // An effect that throws is logged and the conversation still goes on to its next step, so the
    // character does not get stuck at the counter.
    try {
        rules::EncounterService::ResolveDialogueEffect(selectedChoice.EffectKey(),
                                                       selectedChoice.EffectValue());
    } catch (const std::exception& e) {
        data::Log::Error(std::string("Dialogue choice ") + std::to_string(selectedChoice.Id()) + ": " +
                         e.what());
    }
    day::NPCQueue* queue = day::NPCQueue::Instance();
    // -1 as the next dialogue ends the encounter: the trade controls are reset and the next
    // customer is called. Any other id continues with the same character.
    if (selectedChoice.NextDialogueId() == -1) {
        queue->ResetTradeControls();
        queue->NextPlease();
        return;
    }
    Games().Game().SetActiveDialogueId(selectedChoice.NextDialogueId());
    // Saved after the new id is set, so the save holds the step about to be shown and not the one
    // just answered.
    Games().SaveGame(false);
    if (data::NPCAssetInfo* visit = CounterVisit())
        PresentationSpeech(*visit);
}

// --- The actions ---------------------------------------------------------------------------------

void NPCBaloon::LetsSee() {
    SetAllScanControls(false);
    StartRoutine(IELetsSee());
}

engine::Routine NPCBaloon::IELetsSee() {
    // ButtonPressed has just sent the buttons out; the scan window opens once they have settled.
    // The figure is fetched after the wait, since the front of the queue may have changed by then.
    engine::WaitUntil settled{[this] { return !AnyButtonPopping(); }};
    co_await settled;
    if (day::CustomerFigure* figure = CounterFigure())
        ShowScanItem(*figure);
}

void NPCBaloon::Later() {
    SetAllScanControls(false);
    day::NPCQueue::Instance()->GoBackInQueue();
}

void NPCBaloon::LetsNotDeal() {
    SetAllScanControls(false);
    day::NPCQueue* queue = day::NPCQueue::Instance();
    // The trade controls are reset while this customer is still at the counter, before NextPlease
    // brings the next one forward.
    queue->ResetTradeControls();
    queue->NextPlease();
}

void NPCBaloon::OpenEndTradeWindowOnRefusal(const std::string& description) {
    // The refusal does not end the visit: the latch is opened and the same buttons return, so the
    // player can still send the customer away or try again later.
    buttonPressed = false;
    day::NPCQueue::Instance()->PrintOnEndTradeWindow(text::WindowTexts::OhNo(), description, false);
    PopLetsDealLaterGoAwayButtons();
}

void NPCBaloon::LetsDeal() {
    if (!storage::OptionsService::IsTutorialTipHidden(data::TutorialTip::LETS_DEAL))
        menus::TutorialWindowCanvas::ShowIfNotHidden(GetEngine(), data::TutorialTip::LETS_DEAL);
    day::TradeManager* trade = day::TradeManager::Instance();
    if (!trade || !trade->TradeService())
        return;
    // Only buying from a seller costs cash and an inventory place, so a buyer skips both checks.
    // They run before isNegotiationTime is set, and a refused deal leaves the negotiation closed.
    if (trade->TradeService()->Npc().isSeller()) {
        if (!Games().Game().IsCashPositive())
            return OpenEndTradeWindowOnRefusal(text::WindowTexts::NotEnoughMoney());
        if (rules::ShopManager::Instance()->IsInventoryFull())
            return OpenEndTradeWindowOnRefusal(text::WindowTexts::NotEnoughInventory());
    }
    isNegotiationTime = true;
    // The sheet reads the customer's current offer from the trade service, the same source
    // OpeningLine uses, so the paper and the balloon start from the same figure.
    if (auto* details = Scene().FindObjectOfType<ItemDetails>())
        details->ActivateNegotiationSheet();
    OpeningLine();
    if (tradeControls) {
        tradeControls->EnableControllerButtons();
        tradeControls->SetupCounterOfferSlider();
    }
    day::NPCQueue::Instance()->LetsDealEffectOnQueue();
}

void NPCBaloon::ItsAFake() {
    day::TradeManager* trade = day::TradeManager::Instance();
    data::NPCAssetInfo* visit = CounterVisit();
    if (!trade || !trade->TradeService() || !visit)
        return;
    trade->SetIdentifiedAsFake(true);
    // Once per visit: the price in the saved visit stays discounted after Later, a reload or
    // a second look.
    if (!visit->ItemExposedAsFake()) {
        data::NPC& npc = trade->TradeService()->Npc();
        npc.SetFinalPrice(rules::TradeService::GetFakeDiscountedPrice(npc.FinalPrice()));
        visit->SetItemExposedAsFake(true);
    }
    // Restarted after the discount is written, so the negotiation begins again with the lower
    // FinalPrice in place. On a second look the price is left alone but the restart still happens.
    trade->TradeService()->Restart();
    SetSpeech(text::TextManager::OhReally());
    PopLetsDealLaterGoAwayButtons();
}

void NPCBaloon::FakeCallPolice() {
    SetAllScanControls(false);
    day::NPCQueue::Instance()->PrintOnEndTradeWindow(text::WindowTexts::CongratsTitle(),
                                                     text::TextManager::FakeCalledPolice(), true);
    Games().ChangeReputation(POLICE_REPUTATION);
}

void NPCBaloon::LetsNotDealFake() {
    // Unlike LetsNotDeal, this costs or earns reputation by LEFT_CAUGHT_FAKE_REPUTATION and closes
    // the trade through ExecuteNoDeal, not by calling the next customer directly.
    Games().ChangeReputation(LEFT_CAUGHT_FAKE_REPUTATION);
    if (day::TradeManager* trade = day::TradeManager::Instance())
        trade->ExecuteNoDeal(true);
}

void NPCBaloon::TapToContinueSuspance() {
    day::TradeManager* trade = day::TradeManager::Instance();
    if (!trade || !trade->TradeService())
        return;
    // First tap: the stored verdict replaces the suspense line and Continue returns with this same
    // action, so the next tap falls through to the code below.
    if (!alreadyTapped) {
        SetSpeech(finalSpeech);
        PopButton(*baloonButtons[0], text::WindowTexts::Continue(), BalloonAction::TapToContinueSuspance);
        // A failed trade can still be reopened at this point, so the brainwash is offered next to
        // Continue if a charge is left; after a deal it is not.
        if (trade->TradeService()->Trade().NoDeal() && Games().Game().BrainwashAvailable() > 0)
            PopBrainwashButtonForNegotiation(BRAINWASH_POSITION_AFTER_VERDICT);
        alreadyTapped = true;
        return;
    }
    // Second tap: the trade is carried out or dropped according to the verdict already recorded in
    // it.
    if (trade->TradeService()->Trade().Deal())
        trade->ExecuteDeal();
    else
        trade->ExecuteNoDeal(true);
}

void NPCBaloon::ResetNegotiation() {
    day::TradeManager* trade = day::TradeManager::Instance();
    // The brainwash restarts an open negotiation only: once the visit is over it has nothing to do.
    if (!isNegotiationTime || !trade || !trade->TradeService() || trade->TradeService()->Trade().Deal())
        return;
    // The charge is spent only after the checks above, so a press that cannot restart anything
    // costs nothing.
    Games().ConsumeBrainwash();
    ScreenUtils::OpenWindow(GetEngine(), brainwasherCanvas);
    if (auto* window = ScreenUtils::OpenWindowWith<menus::GenericWindow>(
            GetEngine(), storage::AssetBundleManager::GENERIC_WINDOW))
        window->PrintOnWindow(text::TextManager::BrainwashTitle(), text::TextManager::BrainwashDescription(),
                              false, false);
    // Restart comes before OpeningLine, the slider and the sheet, because the line and the sheet
    // read the offer from the trade and would otherwise repeat the one from the failed round.
    trade->TradeService()->Restart();
    OpeningLine();
    if (tradeControls) {
        tradeControls->EnableControllerButtons();
        tradeControls->SetupCounterOfferSlider();
    }
    // The sheet is already on the table, so only its price is refreshed; calling
    // ActivateNegotiationSheet would play the sound and the slide again.
    if (auto* details = Scene().FindObjectOfType<ItemDetails>())
        details->CurrentPriceInitialize();
}

}  // namespace korv::screens::shop
