/*
 * Presents the candidate of an ad and hires on OK. Initialize copies the employee, keeps a handle
 * to the ad, fills the window and decides once whether OK is enabled and what its label says.
 * OkButton checks again that the position is free before HireEmployee opens the congratulations,
 * hires, closes this window and marks the ad answered. OK and cancel share buttonPressed, so a
 * hire under way cannot be cancelled.
 */
#include "screens/journal/EmployeeHireWindowCanvas.h"

#include "data/EmployeeTypeMethods.h"
#include "data/Utils.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/EmployeeAdAsset.h"
#include "screens/journal/JournalWindows.h"
#include "screens/journal/MultipleEmployeeNotAllowedWindowCanvas.h"
#include "screens/menus/GenericWindow.h"
#include "storage/AssetBundleManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

using text::TextManager;

void EmployeeHireWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &EmployeeHireWindowCanvas::OkButton)
        .Handler("CancelButton", &EmployeeHireWindowCanvas::CancelButton)
        .Property("errorSound", &EmployeeHireWindowCanvas::SetErrorSound)
        .Property("multipleEmpWindowPrefab", &EmployeeHireWindowCanvas::multipleEmpWindowPrefab)
        .Property("expStarSprite", &EmployeeHireWindowCanvas::SetExpStarSprite)
        .FindsChild(JournalWindows::OK_BUTTON_PATH)
        .FindsChild("GenericWindow/Image")
        .FindsChild("GenericWindow/StartingCostValue")
        .FindsChild("GenericWindow/CostValue");
}

void EmployeeHireWindowCanvas::Initialize(EmployeeAdAsset& ad) {
    npcAd = &ad.Owner();
    employee = ad.Employee();
    if (auto* window = GetComponent<menus::GenericWindow>())
        window->PrintOnWindow(TextManager::ColoredText(TextManager::EMP_TEXT_COLOR, ad.TitleText()),
                              TextManager::GenerateNPCAdDescription(employee), false, false);
    ShowPortrait();
    // Star objects are numbered from 1: level 3 sets Liv1 to Liv3, and any further ones keep the
    // sprite they had. A missing star object is skipped.
    for (int star = 1; star <= employee.Level(); ++star)
        if (engine::GameObject* liv =
                Owner().Find("GenericWindow/ExperienceValue/Liv" + std::to_string(star)))
            liv->GetComponent<engine::Image>()->SetSprite(expStarSprite);
    const std::string cost = data::Utils::GetLocalizedStringForMoney(employee.Cost());
    JournalWindows::SetText(Owner(), "GenericWindow/StartingCostValue", cost);
    JournalWindows::SetText(Owner(), "GenericWindow/CostValue", cost);

    auto& shop = *rules::ShopManager::Instance();
    // Cash is tested first, so when both money and a working place are lacking, the label names
    // the money. Cash equal to the cost is enough: 500 against a cost of 500 passes.
    if (rules::GameManager::Instance()->Game().Cash() < employee.Cost())
        JournalWindows::SetOkButton(Owner(), false, TextManager::NotEnoughMoney());
    else if (shop.HasAvailableEmployeeSlot())
        JournalWindows::SetOkButton(Owner(), true, TextManager::HireEmployee());
    else
        JournalWindows::SetOkButton(Owner(), false, TextManager::NotEnoughWorkingLocations());
}

void EmployeeHireWindowCanvas::ShowPortrait() {
    auto portrait =
        data::EmployeeTypeMethods::GetEmployeePortrait(employee.EmployeeType(), employee.Level(), false);
    auto* bundles = storage::AssetBundleManager::Instance();
    engine::GameObject* image = Owner().Find("GenericWindow/Image");
    if (!portrait || !bundles || !image)
        return;
    const auto sheet = bundles->GetEmployeeSpritesheet(portrait->sheetName);
    // An index beyond the sheet leaves the image as it was; a sheet of 8 sprites accepts indexes
    // up to 7.
    if (portrait->pictureIndex < static_cast<int>(sheet.size()))
        image->GetComponent<engine::Image>()->SetSprite(
            sheet[static_cast<std::size_t>(portrait->pictureIndex)]);
}

void EmployeeHireWindowCanvas::OkButton() {
    // This test stands before buttonPressed is set, so a refused press does not use up the window:
    // the player can still cancel, or press OK again once the position is free.
    if (!rules::ShopManager::Instance()->EmployeePositionIsFree(employee.EmployeeType())) {
        if (sfx && errorSound) {
            sfx->SetClip(errorSound);
            ScreenUtils::PlayEffectAudioSource(sfx);
        }
        if (auto* warning = ScreenUtils::OpenWindowWith<MultipleEmployeeNotAllowedWindowCanvas>(
                GetEngine(), multipleEmpWindowPrefab))
            warning->Initialize(employee.EmployeeType());
        return;
    }
    if (buttonPressed)
        return;
    buttonPressed = true;
    HireEmployee();
}

void EmployeeHireWindowCanvas::HireEmployee() {
    // The congratulations are a window of their own, so they stay open when this one is destroyed.
    // If they cannot be opened, the hire goes ahead all the same.
    if (auto* congrats = ScreenUtils::OpenWindowWith<menus::GenericWindow>(
            GetEngine(), storage::AssetBundleManager::GENERIC_WINDOW))
        congrats->PrintOnWindow(TextManager::CongratsTitle(), TextManager::NewEmployee(employee), false,
                                false);
    rules::ShopManager::Instance()->Hire(employee, false);
    Destroy(Owner());
    // The ad is held by handle because it may be gone by now; then there is nothing to mark and
    // the hire stands.
    if (engine::GameObject* ad = npcAd.Get())
        ad->GetComponent<EmployeeAdAsset>()->MarkAnswered();
}

void EmployeeHireWindowCanvas::CancelButton() {
    if (buttonPressed)
        return;
    buttonPressed = true;
    Destroy(Owner());
}

}  // namespace korv::screens::journal
