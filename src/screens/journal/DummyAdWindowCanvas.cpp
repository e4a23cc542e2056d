/*
 * Prints the article's title and description into the GenericWindow on the same object and keeps
 * no reference to the ad, which may therefore go away while the window is open.
 */
#include "screens/journal/DummyAdWindowCanvas.h"

#include "engine/GameObject.h"
#include "screens/journal/DummyAdAsset.h"
#include "screens/menus/GenericWindow.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void DummyAdWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("CancelButton", &DummyAdWindowCanvas::CancelButton);
}

void DummyAdWindowCanvas::Initialize(const DummyAdAsset& dummyAdParam) {
    // Without that component nothing is printed, but cancel still works.
    if (auto* window = GetComponent<menus::GenericWindow>())
        window->PrintOnWindow(text::TextManager::DummyAdTitle(dummyAdParam.DummyAd()),
                              text::TextManager::DummyAdDesc(dummyAdParam.DummyAd()), false, false);
}

void DummyAdWindowCanvas::CancelButton() {
    Destroy(Owner());
}

}  // namespace korv::screens::journal
