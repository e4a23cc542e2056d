/*
 * Titles the ad from a copied employee record and opens the hire window, which receives the ad
 * itself so that it can read the record and later mark the ad answered.
 */
#include "screens/journal/EmployeeAdAsset.h"

#include "engine/GameObject.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/EmployeeHireWindowCanvas.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void EmployeeAdAsset::Describe(engine::TypeBuilder& type) {
    type.Handler("AdButton", &EmployeeAdAsset::AdButton)
        .Property("NPCForHireWindowPrefab", &EmployeeAdAsset::NPCForHireWindowPrefab)
        .FindsChild(TITLE_PATH);
}

void EmployeeAdAsset::Initialize(const data::Employee& record) {
    employee = record;
    SetTitle(text::TextManager::GenerateNPCAdTitle(employee));
}

engine::GameObject* EmployeeAdAsset::OpenAnswerWindow() {
    auto* window = ScreenUtils::OpenWindowWith<EmployeeHireWindowCanvas>(GetEngine(), NPCForHireWindowPrefab);
    // With no window there is nothing to fill, and the caller gets null.
    if (!window)
        return nullptr;
    window->Initialize(*this);
    return &window->Owner();
}

}  // namespace korv::screens::journal
