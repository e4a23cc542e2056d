/*
 * Titles the ad from a copied article and opens the article's window on request, handing itself
 * over so the window can read the record that Initialize must have stored before.
 */
#include "screens/journal/DummyAdAsset.h"

#include "engine/GameObject.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/DummyAdWindowCanvas.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void DummyAdAsset::Describe(engine::TypeBuilder& type) {
    type.Handler("AdButton", &DummyAdAsset::AdButton)
        .Property("dummyAdWindowPrefab", &DummyAdAsset::dummyAdWindowPrefab)
        .FindsChild(TITLE_PATH);
}

void DummyAdAsset::Initialize(const data::Article& record) {
    dummyAd = record;
    SetTitle(text::TextManager::DummyAdTitle(dummyAd));
}

engine::GameObject* DummyAdAsset::OpenAnswerWindow() {
    auto* window = ScreenUtils::OpenWindowWith<DummyAdWindowCanvas>(GetEngine(), dummyAdWindowPrefab);
    // Null tells the caller that no window was opened.
    if (!window)
        return nullptr;
    window->Initialize(*this);
    return &window->Owner();
}

}  // namespace korv::screens::journal
