/*
 * Shows the result of a scan, either of the customer's item or of the customer, and lets the
 * player ask an expert about the item. Initialize stores the figure and the mode, switches the
 * matching parts on and fills them; the button handlers later work from that stored state. Lasting
 * results live in the visit data of the figure, not in the window, so a redraw is simply another
 * Initialize. OkButton closes the window and, for an item, tells the speech balloon how the
 * conversation goes on.
 */
#include "screens/shop/ScanWindowCanvas.h"

#include <algorithm>

#include "data/AnalyticsService.h"
#include "data/EmployeeTypeMethods.h"
#include "data/PCSkill.h"
#include "day/CustomerFigure.h"
#include "day/TradeManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "rules/GameManager.h"
#include "rules/PCManager.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/GenericWindow.h"
#include "screens/menus/ShareManager.h"
#include "screens/shop/CallExpertWindowCanvas.h"
#include "screens/shop/ItemAsset.h"
#include "screens/shop/NPCBaloon.h"
#include "storage/AssetBundleManager.h"
#include "text/TextManager.h"
#include "text/WindowTexts.h"

namespace korv::screens::shop {

namespace {

// Paths from the window's own object. Lookups that fail are skipped, so a wrong path shows up as a
// part that never changes, not as an error.
constexpr const char* ITEM_SET = "Scanner/ElementScannedPosition/Item";
constexpr const char* ITEM_BODY = "Scanner/ElementScannedPosition/Item/ScannedItemBody";
constexpr const char* ITEM_CONDITIONS =
    "Scanner/ElementScannedPosition/Item/ScannedItemBody/ScannedItemConditionsLayer";
constexpr const char* ITEM_RAYS = "Scanner/ElementScannedPosition/Item/ScaledRays/Rays";
constexpr const char* NPC_SET = "Scanner/ElementScannedPosition/NPC";
constexpr const char* ITEM_DESCRIPTION = "ScanDetails/ItemDescription";
constexpr const char* NPC_DESCRIPTION = "ScanDetails/NPCDescription";
constexpr const char* TRAITS_MISSING = "ScanDetails/NPCDescription/TraitsMissing";
constexpr const char* TIMBRO_FAKE = "ScanDetails/TimbroFake";
constexpr const char* TIMBRO_EXPERT = "ScanDetails/TimbroExpert";
constexpr const char* CALL_EXPERT = "CallExpertButton";
constexpr const char* CALL_EXPERT_TEXT = "CallExpertButton/Text";
constexpr const char* SHARE = "ShareButton";
constexpr const char* HELP = "HelpButtons";
constexpr const char* ITEM_NAME = "ScannedItemName";
constexpr const char* NPC_NAME = "ScannedNPCName";

// Each name serves twice: as it stands below the figure's Appearance, and with a prefix in the
// window, so Hair is copied to ScannedHair.
constexpr const char* LAYERS[] = {"Body",  "Hair", "Hat",   "Eyebrows", "Eyes",  "Nose",  "Cheeks",
                                  "Mouth", "Neck", "Dress", "Arms",     "Shoes", "Hands", "Ears"};
// Layers that get the visit's skin colour; each must also be in LAYERS to have its sprite copied.
constexpr const char* SKIN_LAYERS[] = {"Body", "Nose", "Hands", "Ears"};

// The figure and the window use the same two folder names, so one result serves both lookups.
const char* SexFolder(data::Sex sex) {
    return sex == data::Sex::F ? "Female" : "Male";
}

// Without a list no trait counts as seen.
bool Sees(const data::NPCAssetInfo& visit, data::NPCSkill trait) {
    const auto& seen = visit.NpcSkillList();
    return seen && std::find(seen->begin(), seen->end(), trait) != seen->end();
}

}  // namespace

void ScanWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Property("expertWindowPrefab", &ScanWindowCanvas::expertWindowPrefab)
        .Handler("OkButton", &ScanWindowCanvas::OkButton)
        .Handler("CloseByBackButton", &ScanWindowCanvas::CloseByBackButton)
        .Handler("CallExpertButton", &ScanWindowCanvas::CallExpertButton)
        .Handler("ShareButton", &ScanWindowCanvas::ShareButton);
}

void ScanWindowCanvas::SetActive(const char* path, bool active) const {
    if (engine::GameObject* object = Owner().Find(path))
        object->SetActive(active);
}

void ScanWindowCanvas::SetText(const char* path, const std::string& text) const {
    if (engine::GameObject* object = Owner().Find(path))
        if (auto* label = object->GetComponent<engine::Text>())
            label->SetText(text);
}

// Can run more than once on the same window: UpdateScanDetailsForItem calls it again to show
// changed data. The figure must have its Info() set, since both modes read it unchecked.
void ScanWindowCanvas::Initialize(day::CustomerFigure& itemToScan, bool scansItem) {
    scannedElement = &itemToScan;
    isItem = scansItem;
    NPCBaloon* balloon = NPCBaloon::Instance();
    // Taken now and kept for OkButton, which uses it to tell the first look at the item from a
    // later scan.
    isFirstSee = balloon && balloon->IsPresentationSpeech();
    SetActive(ITEM_SET, isItem);
    SetActive(NPC_SET, !isItem);
    SetActive(ITEM_NAME, isItem);
    SetActive(NPC_NAME, !isItem);
    if (isItem) {
        // A copy of the visit's flag. A fake found later reaches the stamp and OkButton only when
        // Initialize runs again.
        fakeRecognized = itemToScan.Info()->PcItemFakeRecognized();
        if (isFirstSee && balloon)
            balloon->ResetAllButtons();
        RenderItem();
        ScannedItemDescription();
    } else {
        RenderNPC();
        ScannedNPCDescription();
    }
}

// Draws the item in three layers: its sprite, an overlay for its quality and rays for its rarity.
// Each is looked up separately, so a missing one doesn't stop the others.
void ScanWindowCanvas::RenderItem() {
    SetActive(HELP, false);
    SetActive(NPC_DESCRIPTION, false);
    const data::Item& item = scannedElement->Info()->Npc().Item();
    if (engine::GameObject* body = Owner().Find(ITEM_BODY))
        if (auto* image = body->GetComponent<engine::Image>()) {
            auto* bundles = storage::AssetBundleManager::Instance();
            // An item without a base item has no sprite name to look up, so the image keeps the
            // sprite it had.
            if (bundles && item.BaseItem())
                image->SetSprite(bundles->GetItemSprite(item.BaseItem()->SpriteName()));
            image->SetColor(engine::Color{});
        }
    if (engine::GameObject* overlay = Owner().Find(ITEM_CONDITIONS))
        if (auto* image = overlay->GetComponent<engine::Image>())
            ItemAsset::SetConditionSprite(item.Quality(), *image);
    if (engine::GameObject* rays = Owner().Find(ITEM_RAYS))
        ItemAsset::SetItemRays(item.FinalRarity(), *rays);
}

void ScanWindowCanvas::ScannedItemDescription() {
    const data::NPCAssetInfo& visit = *scannedElement->Info();
    data::Item item = visit.Npc().Item();
    SetText(ITEM_NAME, text::TextManager::ToUpperCaseFirstLetter(text::TextManager::LocalizedItemName(item)));
    // For a buyer this is the shop's own stock entry, which supplies the price paid and the expert
    // stamp. For others it stays null, so the text gets 0 and the stamp is hidden.
    const data::InventoryItem* wanted =
        visit.Npc().isBuyer() ? rules::ShopManager::Instance()->GetInventoryItem(visit.Npc().InventoryId())
                              : nullptr;
    day::TradeManager* trade = day::TradeManager::Instance();
    // The running trade's estimate comes first; the one stored in the visit is used only when
    // there is no TradeManager.
    const int estimate = trade ? trade->EstimatedPrice() : visit.PcItemEstimatedPrice();
    SetActive(ITEM_DESCRIPTION, true);
    SetText(ITEM_DESCRIPTION,
            text::WindowTexts::ScannedItemDescription(item, estimate, wanted ? wanted->Payed() : 0));
    SetActive(TIMBRO_FAKE, fakeRecognized);
    SetActive(TIMBRO_EXPERT, wanted && wanted->EstimatedByExpert());
    SetExpertButton();
    NPCBaloon* balloon = NPCBaloon::Instance();
    // Sharing is withdrawn once the negotiation has begun, as is the expert button.
    SetActive(SHARE, menus::ShareManager::IsShareEnabled() && !(balloon && balloon->IsNegotiationTime()));
}

// Two levels of refusal: the button is hidden unless a seller is at the counter, the shop employs
// an expert and the negotiation hasn't begun. When shown, it is still disabled if this visit has
// had its call or no calls are left.
void ScanWindowCanvas::SetExpertButton() {
    const data::NPCAssetInfo& visit = *scannedElement->Info();
    NPCBaloon* balloon = NPCBaloon::Instance();
    const bool offered = visit.Npc().isSeller() &&
                         rules::ShopManager::Instance()->HasEmployee(data::EmployeeType::EXPERT) &&
                         !(balloon && balloon->IsNegotiationTime());
    SetActive(CALL_EXPERT, offered);
    if (!offered)
        return;
    const int calls = rules::GameManager::Instance()->Game().CallExpertAvailable();
    SetText(CALL_EXPERT_TEXT, text::WindowTexts::CallExpert(calls));
    if (engine::GameObject* object = Owner().Find(CALL_EXPERT))
        if (auto* b = object->GetComponent<engine::Button>())
            b->SetInteractable(!visit.ExpertCalled() && calls > 0);
}

// Rebuilds the customer's look by copying sprites layer by layer from the figure at the counter,
// so the window shows what the player sees there. The copy is taken once and doesn't follow later
// changes of the figure.
void ScanWindowCanvas::RenderNPC() {
    SetActive(HELP, true);
    const data::NPCAssetInfo& visit = *scannedElement->Info();
    const data::NPC& npc = visit.Npc();
    const data::Sex sex = npc.Generality().Sex();
    engine::GameObject* sets = Owner().Find(NPC_SET);
    if (!sets)
        return;
    // Both sets are switched, so the one for the other sex can't stay visible behind the right
    // one.
    for (data::Sex other : {data::Sex::M, data::Sex::F})
        if (engine::GameObject* set = sets->Find(SexFolder(other)))
            set->SetActive(other == sex);
    engine::GameObject* copy = sets->Find(SexFolder(sex));
    engine::GameObject* shown = scannedElement->Owner().Find(std::string("Appearance/") + SexFolder(sex));
    if (!copy || !shown)
        return;
    // The visit's scale and skin colour are applied only to ordinary customers; recurrent
    // characters keep the set's scale and the default colour.
    const bool customer = npc.Type() != data::NPCType::RECURRENT;
    if (customer)
        copy->GetTransform().scale = {visit.ScaleX(), visit.ScaleY()};
    const data::Color& skin = visit.SkinColor();
    for (const char* layer : LAYERS) {
        engine::GameObject* from = shown->Find(layer);
        engine::GameObject* to = copy->Find(std::string("Scanned") + layer);
        auto* source = from ? from->GetComponent<engine::Image>() : nullptr;
        auto* target = to ? to->GetComponent<engine::Image>() : nullptr;
        if (!source || !target)
            continue;
        target->SetSprite(source->GetSprite());
        target->SetColor(engine::Color{});
        // The size is taken from the sprite, so it is set only after the sprite is in place and
        // only if there is one.
        if (target->GetSprite())
            target->SetNativeSize();
        // A layer shows only if it is active on the figure and has a sprite; an empty image is
        // switched off.
        to->SetActive(from->ActiveSelf() && target->GetSprite() != nullptr);
    }
    // Must come after the copying loop, which sets the default colour on these layers too and
    // would wipe out the tint.
    if (customer)
        for (const char* layer : SKIN_LAYERS)
            if (engine::GameObject* to = copy->Find(std::string("Scanned") + layer))
                to->GetComponent<engine::Image>()->SetColor({skin.r, skin.g, skin.b, skin.a});
}

// Switches off the item's parts first, then shows each trait either as its value or as unknown,
// depending on what the visit's skill list contains.
void ScanWindowCanvas::ScannedNPCDescription() {
    SetActive(ITEM_DESCRIPTION, false);
    SetActive(TIMBRO_FAKE, false);
    SetActive(TIMBRO_EXPERT, false);
    SetActive(CALL_EXPERT, false);
    SetActive(SHARE, false);
    SetActive(NPC_DESCRIPTION, true);
    const data::NPCAssetInfo& visit = *scannedElement->Info();
    const data::NPC& npc = visit.Npc();
    SetText(NPC_NAME, npc.Generality().getFullName());
    struct Trait {
        data::NPCSkill skill;
        const char* unknown;
        const char* value;
    };
    // Each trait has two objects of which exactly one is switched on.
    const Trait traits[] = {
        {data::NPCSkill::GREED, "ScanDetails/NPCDescription/GreedUnknown",
         "ScanDetails/NPCDescription/GreedValue"},
        {data::NPCSkill::COMPETENCE, "ScanDetails/NPCDescription/CompetenceUnknown",
         "ScanDetails/NPCDescription/CompetenceValue"},
        {data::NPCSkill::IMPATIENCE, "ScanDetails/NPCDescription/ImpatientUnknown",
         "ScanDetails/NPCDescription/ImpatientValue"},
        {data::NPCSkill::COLLECTOR, "ScanDetails/NPCDescription/CollectorUnknown",
         "ScanDetails/NPCDescription/CollectorValue"},
    };
    int seen = 0;
    for (const Trait& trait : traits) {
        const bool visible = Sees(visit, trait.skill);
        seen += visible ? 1 : 0;
        SetActive(trait.unknown, !visible);
        SetActive(trait.value, visible);
        engine::GameObject* value = Owner().Find(trait.value);
        if (!value)
            continue;
        // The widget decides how the value is written. A value with a TraitSlider child takes a
        // number, Greed() for GREED and otherwise Competence(); one with a toggle takes a yes or
        // no, Impatient() for IMPATIENCE and otherwise Collector(). Unseen traits are filled as
        // well, but stay hidden.
        if (engine::GameObject* sliderObject = value->Find("TraitSlider")) {
            const int level = trait.skill == data::NPCSkill::GREED ? npc.Greed() : npc.Competence();
            sliderObject->GetComponent<engine::Slider>()->SetValueWithoutNotify(static_cast<float>(level));
        } else if (auto* toggle = value->GetComponent<engine::Toggle>()) {
            toggle->SetIsOnWithoutNotify(trait.skill == data::NPCSkill::IMPATIENCE ? npc.Impatient()
                                                                                   : npc.Collector());
        }
    }
    // The 4 is the number of rows in traits and has to change with it. If only GREED and COLLECTOR
    // are seen, seen is 2 and the hint appears.
    SetActive(TRAITS_MISSING, seen < 4);
    if (seen < 4)
        SetText(TRAITS_MISSING, text::WindowTexts::WishMoreInsight());
}

// Spends one of the game's expert calls on this visit, then shows either a failure notice or the
// expert's window with an estimate and a verdict.
void ScanWindowCanvas::CallExpertButton() {
    data::Game& game = rules::GameManager::Instance()->Game();
    if (game.CallExpertAvailable() <= 0 || !scannedElement)
        return;
    data::NPCAssetInfo& visit = *scannedElement->Info();
    // Paid for before the estimate is made, so a call that fails still counts: with 2 calls left
    // the button reads 1 afterwards, whatever the expert says.
    game.SetCallExpertAvailable(game.CallExpertAvailable() - 1);
    visit.SetExpertCalled(true);
    SetText(CALL_EXPERT_TEXT, text::WindowTexts::CallExpert(game.CallExpertAvailable()));
    // Disabled directly, as SetExpertButton runs only when the window is filled again.
    if (engine::GameObject* object = Owner().Find(CALL_EXPERT))
        if (auto* b = object->GetComponent<engine::Button>())
            b->SetInteractable(false);
    const data::Item& item = visit.Npc().Item();
    const std::string name = text::TextManager::LocalizedItemName(item);
    // The estimate uses the expert's fixed competence instead of the player's skill; 0 stands for
    // no estimate and leads to the failure notice.
    const int estimate = rules::PCManager::Instance()->EstimatePriceForItem(
        item, data::EmployeeTypeMethods::EXPERT_QUICK_ESTIMATE_COMPETENCE, false);
    if (estimate == 0) {
        if (auto* window = ScreenUtils::OpenWindowWith<menus::GenericWindow>(
                GetEngine(), storage::AssetBundleManager::GENERIC_WINDOW))
            window->PrintOnWindow(text::WindowTexts::CallexpertWindowTitle(),
                                  text::WindowTexts::CallExpertFailWindowDescription(name), true, false);
        return;
    }
    // True only for an item that isn't authentic. A fake already recognized stays recognized
    // without another check; otherwise ExpertQuickEstimateCheckFake decides, so a fake can also
    // pass unnoticed.
    const bool verdict =
        !item.Authentic() && (fakeRecognized || rules::ShopManager::ExpertQuickEstimateCheckFake());
    auto* expert = ScreenUtils::OpenWindowWith<CallExpertWindowCanvas>(GetEngine(), expertWindowPrefab);
    if (!expert)
        return;
    // The expert's window gets this window along with the result, so that it can reach the two
    // update methods below.
    expert->Initialize(estimate, verdict, *this);
    // Compares the player's current competence with the expert's; equal values don't count as
    // knowing more.
    const bool expertKnowsMore = rules::PCManager::Instance()->GetCurrentSkill(data::PCSkill::COMPETENCE) <
                                 data::EmployeeTypeMethods::EXPERT_QUICK_ESTIMATE_COMPETENCE;
    if (auto* window = expert->GetComponent<menus::GenericWindow>())
        window->PrintOnWindow(text::WindowTexts::CallexpertWindowTitle(),
                              text::WindowTexts::CallExpertWindowDescription(
                                  estimate, visit.PcItemEstimatedPrice(), verdict, name, expertKnowsMore),
                              false, false);
}

// Stores the result in the visit only. What the window displays, and its own fakeRecognized, stay
// old until UpdateScanDetailsForItem is called after this.
void ScanWindowCanvas::UpdateDataAfterQuickEstimate(int newEstimate, bool isFakeRecognized) {
    if (!scannedElement)
        return;
    scannedElement->Info()->SetPcItemEstimatedPrice(newEstimate);
    scannedElement->Info()->SetPcItemFakeRecognized(isFakeRecognized);
}

void ScanWindowCanvas::UpdateScanDetailsForItem() {
    if (scannedElement)
        Initialize(*scannedElement, true);
}

void ScanWindowCanvas::OkButton() {
    // A second press while the window is already going must not advance the conversation twice.
    if (Owner().PendingDestroy())
        return;
    // The code below still reads members, so it relies on the destruction being pending, not
    // immediate.
    Destroy(Owner());
    NPCBaloon* balloon = NPCBaloon::Instance();
    if (!balloon || !scannedElement || !isItem)
        return;
    if (scannedElement->Info()->Npc().Type() == data::NPCType::RECURRENT)
        return;
    // The first look ends the presentation and reopens the scan controls, fake or not. A later
    // scan moves the conversation on only if a fake is recognized before the negotiation; in other
    // cases the window just closes.
    if (isFirstSee) {
        balloon->SetIsPresentationSpeech(false);
        balloon->ExitLetsSeeWindow(fakeRecognized);
        balloon->SetAllScanControls(true);
    } else if (!balloon->IsNegotiationTime() && fakeRecognized) {
        balloon->ResetAllButtons();
        balloon->ExitLetsSeeWindow(fakeRecognized);
    }
}

void ScanWindowCanvas::ShareButton() {
    // Counts the click before looking for the ShareManager, so it is recorded even when nothing
    // can be shared.
    data::AnalyticsService::SocialIconClicked(data::AnalyticsService::SocialType::SHARE_DEAL);
    if (auto* sharing = GetComponent<menus::ShareManager>())
        sharing->Share(data::ShareType::ITEM);
}

}  // namespace korv::screens::shop
