/*
 * Passes what the customer queue and the trade want to show on to the widgets that show it. Start
 * makes this object the screen of both, and from then on they call it through the CounterScreen
 * interface. Widgets are looked up afresh at each call rather than stored, and a missing one turns
 * the call into a no-op, so callers need not know which parts of the counter exist at the moment.
 * The only state kept here is the window prefab's name and three sound clips.
 */
#include "screens/shop/ShopCounterScreen.h"

#include "data/Utils.h"
#include "day/NPCQueue.h"
#include "day/TradeManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/TutorialWindowCanvas.h"
#include "screens/shop/CounterOfferDisplay.h"
#include "screens/shop/EndTradeWindow.h"
#include "screens/shop/ItemAsset.h"
#include "screens/shop/ItemDetails.h"
#include "screens/shop/NPCBaloon.h"
#include "screens/shop/TableGameInfo.h"
#include "screens/shop/TradeControls.h"

namespace korv::screens::shop {

// The clips go through setters because a property delivers a ClipRef, from which only the clip
// inside is kept.
void ShopCounterScreen::Describe(engine::TypeBuilder& type) {
    type.Property("endTradeWindowPrefab", &ShopCounterScreen::endTradeWindowPrefab)
        .Property("queueSound", &ShopCounterScreen::SetQueueClip)
        .Property("failSound", &ShopCounterScreen::SetFailClip)
        .Property("errorSound", &ShopCounterScreen::SetErrorClip);
}

// The queue is looked for on this same object, so the component has to sit beside it; the trade is
// reached through its single instance.
void ShopCounterScreen::Start() {
    if (auto* queue = GetComponent<day::NPCQueue>())
        queue->SetScreen(this);
    if (auto* trade = day::TradeManager::Instance())
        trade->SetScreen(this);
}

NPCBaloon* ShopCounterScreen::Balloon() const {
    return NPCBaloon::Instance();
}

ItemDetails* ShopCounterScreen::Details() const {
    return Scene().FindObjectOfType<ItemDetails>();
}

TradeControls* ShopCounterScreen::Controls() const {
    return Scene().FindObjectOfType<TradeControls>();
}

// The display is reached through the trade controls, so it is null when either of them is missing.
CounterOfferDisplay* ShopCounterScreen::Display() const {
    TradeControls* controls = Controls();
    return controls ? controls->Display() : nullptr;
}

// The neutral flag is ignored; label and frame colour alone decide the style.
void ShopCounterScreen::SetBalloonStyle(bool, const std::string& label, const data::Color& frame) {
    if (NPCBaloon* balloon = Balloon())
        balloon->SetStyle(label, frame);
}

void ShopCounterScreen::PopInBalloon() {
    if (NPCBaloon* balloon = Balloon())
        balloon->PopIn();
}

// Ends the customer's visit as well as hiding the balloon: the buttons are reset and the visit
// closed, so a call is more than a visual change.
void ShopCounterScreen::PopOutBalloon() {
    if (NPCBaloon* balloon = Balloon()) {
        balloon->PopOut();
        balloon->ResetAllButtons();
        balloon->EndVisit();
    }
}

void ShopCounterScreen::PresentationSpeech(data::NPCAssetInfo& visit) {
    if (NPCBaloon* balloon = Balloon())
        balloon->PresentationSpeech(visit);
}

void ShopCounterScreen::AlreadySold(data::NPCAssetInfo& visit) {
    if (NPCBaloon* balloon = Balloon())
        balloon->AlreadySold(visit.Npc());
}

void ShopCounterScreen::SetBalloonText(const std::string& speech) {
    if (NPCBaloon* balloon = Balloon())
        balloon->SetSpeech(speech);
}

void ShopCounterScreen::FireBalloonTrigger(const std::string& trigger) {
    if (NPCBaloon* balloon = Balloon())
        balloon->FireTrigger(trigger);
}

void ShopCounterScreen::SetFinalSpeech(const std::string& speech) {
    if (NPCBaloon* balloon = Balloon())
        balloon->SetFinalSpeech(speech);
}

void ShopCounterScreen::SetFakeSpeech(const std::string& speech) {
    if (NPCBaloon* balloon = Balloon())
        balloon->SetFakeSpeech(speech);
}

void ShopCounterScreen::OfferBrainwash() {
    if (NPCBaloon* balloon = Balloon())
        balloon->PopBrainwashButtonForNegotiation(0);
}

// The customer passed in is not used. The sheet is filled from the visit info of whoever stands
// first in the visible queue, so that queue must already have the right customer in front; an
// empty queue or a null front shows nothing.
void ShopCounterScreen::ShowItem(const data::NPC&) {
    day::NPCQueue* queue = GetComponent<day::NPCQueue>();
    ItemDetails* details = Details();
    if (queue && details && !queue->VisibleCustomerQueue().empty() && queue->VisibleCustomerQueue().front())
        details->ShowItem(queue->VisibleCustomerQueue().front()->Info());
}

// Filters by tag first and by name second, so the deal button needs both the controller tag and
// the exact name "DealButton" to be reached.
void ShopCounterScreen::SetDealButtonInteractable(bool interactable) {
    for (engine::GameObject* object : Scene().FindObjectsWithTag(TradeControls::GAME_CONTROLLER_TAG))
        if (object->Name() == "DealButton")
            if (auto* b = object->GetComponent<engine::Button>())
                b->SetInteractable(interactable);
}

void ShopCounterScreen::SetCurrentPrice(const std::string& price) {
    if (ItemDetails* details = Details())
        details->SetCurrentPriceText(price);
}

void ShopCounterScreen::FreezeCounterOffer(int offer) {
    if (CounterOfferDisplay* display = Display())
        display->Inizialize(offer, -1);
}

void ShopCounterScreen::SetCounterOfferButtonsActive(bool active) {
    if (CounterOfferDisplay* display = Display())
        display->SetButtonsActive(active);
}

void ShopCounterScreen::DisableControllerButtons() {
    if (TradeControls* controls = Controls())
        controls->DisableControllerButtons();
}

// Each part is reset independently, so a missing balloon or sheet does not keep the trade buttons
// from being disabled.
void ShopCounterScreen::ResetTradeControls() {
    if (NPCBaloon* balloon = Balloon())
        balloon->SetAllScanControls(false);
    if (ItemDetails* details = Details())
        details->SetPaperMoveOutOn();
    DisableControllerButtons();
}

// The text is printed only if the window could be opened; otherwise the call ends without showing
// anything.
void ShopCounterScreen::ShowEndTradeWindow(const std::string& title, const std::string& description) {
    if (auto* window = ScreenUtils::OpenWindowWith<EndTradeWindow>(GetEngine(), endTradeWindowPrefab))
        window->Print(title, description);
}

void ShopCounterScreen::ClearTableItem() {
    if (auto* item = Scene().FindObjectOfType<ItemAsset>())
        item->Reset();
}

void ShopCounterScreen::SetInventoryButton(bool interactable) {
    if (auto* table = Scene().FindObjectOfType<TableGameInfo>())
        table->SetInventoryButton(interactable);
}

void ShopCounterScreen::ShowTutorialTip(data::TutorialTip tip) {
    menus::TutorialWindowCanvas::ShowIfNotHidden(GetEngine(), tip);
}

// All three sounds share the one audio source on this object, and each call replaces its clip
// before playing. A missing source or an unset clip simply gives silence.
void ShopCounterScreen::Play(const engine::AudioClipPtr& clip) {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || !clip)
        return;
    source->SetClip(clip);
    ScreenUtils::PlayEffectAudioSource(source);
}

void ShopCounterScreen::PlayQueueSound() {
    Play(queueClip);
}

void ShopCounterScreen::PlayFailSound() {
    Play(failClip);
}

void ShopCounterScreen::PlayRefusalSound() {
    Play(errorClip);
}

}  // namespace korv::screens::shop
