/*
 * Drives the start-of-day page from its appearance to the opened shop. Initialize sets the
 * calendar, clears the exit flag and enables the OPEN button; StartDayPopupIn then has the sign
 * written. OpenButton disables itself and raises the exit flag, and OpenShop clears the journal
 * and moves the director to the main game. Awake must have run first, since it collects the
 * children, animator and audio source used by the other methods.
 */
#include "screens/journal/StartDayCanvass.h"

#include "data/Utils.h"
#include "day/DayHooks.h"
#include "day/MainGameDirector.h"
#include "day/StartDayManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/GenericWindow.h"
#include "screens/shop/ShopAsset.h"
#include "screens/shop/TableGameInfo.h"
#include "storage/AssetBundleManager.h"
#include "storage/OptionsService.h"

namespace korv::screens::journal {

namespace {
// Accepts a null object, so callers can pass an unresolved handle straight in; the text is looked
// up among the object's children.
void SetLabel(engine::GameObject* object, const std::string& value) {
    if (auto* label = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr)
        label->SetText(value);
}
}  // namespace

// These names are the contract with whatever calls the handlers by string, such as animation
// events, so renaming one breaks its callers.
void StartDayCanvass::Describe(engine::TypeBuilder& type) {
    type.Handler("Initialize", &StartDayCanvass::Initialize)
        .Handler("OpenButton", &StartDayCanvass::OpenButton)
        .Handler("OpenShop", &StartDayCanvass::OpenShop)
        .Handler("WriteCartello", &StartDayCanvass::WriteCartello)
        .Handler("ClearCartello", &StartDayCanvass::ClearCartello)
        .Handler("PlayFireSound", &StartDayCanvass::PlayFireSound)
        .Handler("PlayTaccuinoSound", &StartDayCanvass::PlayTaccuinoSound)
        .Property("journalSound", &StartDayCanvass::journalSound)
        .Property("taccuinoSound", &StartDayCanvass::taccuinoSound)
        .Property("employeeFireSound", &StartDayCanvass::employeeFireSound)
        .FindsChild(OPEN_BUTTON_PATH)
        .FindsChild(DAY_PATH)
        .FindsChild(WEEK_PATH)
        .FindsInScene(SHOP_ASSET_NAME);
}

StartDayCanvass* StartDayCanvass::Instance() {
    return instance;
}

void StartDayCanvass::Awake() {
    instance = this;
    sfx = GetComponent<engine::AudioSource>();
    thisAnimator = GetComponent<engine::Animator>();
    openButton = Owner().Find(OPEN_BUTTON_PATH);
    shopAsset = Scene().Find(SHOP_ASSET_NAME);
    dayString = Owner().Find(DAY_PATH);
    weekString = Owner().Find(WEEK_PATH);
}

// An older screen destroyed after a newer one has awoken must not clear the newer one's pointer.
void StartDayCanvass::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// The page's sounds share one audio source, whose clip is replaced before playing. A missing
// source or an unset clip means silence.
void StartDayCanvass::Play(const engine::ClipRef& clip) {
    if (!sfx || !clip.clip)
        return;
    sfx->SetClip(clip.clip);
    ScreenUtils::PlayEffectAudioSource(sfx);
}

// Undoes what OpenButton left behind, the raised exit flag and the disabled button, so the same
// page can serve another day.
void StartDayCanvass::Initialize() {
    Play(journalSound);
    const int day = rules::GameManager::Instance()->Game().Day();
    SetLabel(dayString.Get(), std::to_string(data::Utils::GetDayOfWeekNumber(day)));
    SetLabel(weekString.Get(), std::to_string(data::Utils::GetWeekNumber(day)));
    if (engine::Animator* animator = thisAnimator.Get())
        animator->SetBool(EXIT, false);
    if (engine::GameObject* button = openButton.Get())
        button->GetComponent<engine::Button>()->SetInteractable(true);
}

void StartDayCanvass::OpenButton() {
    // The button's interactable state doubles as the press guard: it is cleared below, so a second
    // press returns here until Initialize sets it again.
    auto* button = openButton ? openButton->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->Interactable())
        return;
    button->SetInteractable(false);
    Play(taccuinoSound);
    if (auto* director = day::MainGameDirector::Instance())
        if (engine::GameObject* highlight = director->OpenHighlightCanvas())
            highlight->SetActive(false);
    if (engine::Animator* animator = thisAnimator.Get())
        animator->SetBool(EXIT, true);
    // The table's object is found in the scene under its component's type name, so the two names
    // must stay equal.
    if (engine::GameObject* table = Scene().Find(shop::TableGameInfo::TYPE_NAME))
        table->GetComponent<shop::TableGameInfo>()->SetInventoryButton(true);
    // The tip needs window hooks and an option that does not hide it; without hooks the option is
    // not read.
    if (auto* windows = day::DayHooks::Current().windows;
        windows && !storage::OptionsService::IsTutorialTipHidden(data::TutorialTip::MAIN_GAME))
        windows->ShowTutorialTip(data::TutorialTip::MAIN_GAME);
}

// Each step is skipped on its own when its target is missing. The journal is cleared before the
// director leaves for the main game.
void StartDayCanvass::OpenShop() {
    if (engine::GameObject* shop = shopAsset.Get())
        shop->GetComponent<shop::ShopAsset>()->ShowCartelloBackgroud();
    if (auto* startDay = day::StartDayManager::Instance())
        startDay->ClearJournal();
    if (auto* director = day::MainGameDirector::Instance())
        director->GoToMainGame();
}

void StartDayCanvass::WriteCartello() {
    SetLabel(openButton.Get(), OPEN_WORD);
}

// An empty label blanks the sign but leaves the button itself as it was.
void StartDayCanvass::ClearCartello() {
    SetLabel(openButton.Get(), "");
}

void StartDayCanvass::PrintOnPopupWindow(const std::string& title, const std::string& description) {
    if (auto* window = ScreenUtils::OpenWindowWith<menus::GenericWindow>(
            GetEngine(), storage::AssetBundleManager::GENERIC_BIG_WINDOW))
        window->PrintOnWindow(title, description, false, false);
}

}  // namespace korv::screens::journal
