#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::day {
class CustomerFigure;
}
namespace korv::engine {
class GameObject;
}

namespace korv::screens::shop {

/// The scanner: a close look at the item at the counter (picture with its wear and rays, name,
/// description, stamps, and a seller's item shown to an expert) or at the customer (a copy of
/// the figure, his name and the traits that the player's insight reveals).
class ScanWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ScanWindowCanvas";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(day::CustomerFigure& itemToScan, bool isItem);
    /// Bound to OK; the back key does the same.
    void OkButton();
    void CloseByBackButton() { OkButton(); }
    void CallExpertButton();
    /// Counts a shared deal, then shares a screenshot of the item.
    void ShareButton();
    void UpdateDataAfterQuickEstimate(int newEstimate, bool isFakeRecognized);
    void UpdateScanDetailsForItem();

    bool IsFirstSee() const { return isFirstSee; }
    bool FakeRecognized() const { return fakeRecognized; }
    bool IsItem() const { return isItem; }

private:
    void RenderItem();
    void ScannedItemDescription();
    void RenderNPC();
    void ScannedNPCDescription();
    void SetActive(const char* path, bool active) const;
    void SetText(const char* path, const std::string& text) const;
    void SetExpertButton();

    std::string expertWindowPrefab;
    engine::Handle<day::CustomerFigure> scannedElement;
    bool isFirstSee = false;
    bool fakeRecognized = false;
    bool isItem = true;
};

}  // namespace korv::screens::shop
