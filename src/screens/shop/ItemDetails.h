#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/NPCAssetInfo.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::engine {
class Animator;
class GameObject;
class Text;
}  // namespace korv::engine

namespace korv::screens::shop {

class ItemAsset;

/// The negotiation sheet on the trade table: what the item is, its rarity and condition, the
/// player's estimate, the price paid, the stamps and the customer's current price.
class ItemDetails final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ItemDetails";
    static void Describe(engine::TypeBuilder& type);

    /// The visit at the counter: its item on the table, the sheet ready.
    void ShowItem(std::shared_ptr<data::NPCAssetInfo> visit);
    void ActivateNegotiationSheet();
    /// The customer's current price, "$ ???" while he has named none.
    void CurrentPriceInitialize();
    void SetCurrentPriceText(const std::string& text);
    void SetPaperMoveOutOn();
    void SetPaperMoveInOn();
    void SetPaperMoveOff();
    void PlayDisplaySound();
    const std::shared_ptr<data::NPCAssetInfo>& Customer() const { return customer; }

protected:
    void Awake() override;

private:
    engine::Text* TextAt(const char* path) const;
    void SetText(const char* path, const std::string& text) const;
    void SetDisplaySound(engine::ClipRef clip) { displaySound = std::move(clip.clip); }

    engine::AudioClipPtr displaySound;
    std::shared_ptr<data::NPCAssetInfo> customer;
    engine::Handle<engine::GameObject> timbroFake;
    engine::Handle<engine::GameObject> timbroExpert;
    engine::Handle<ItemAsset> itemAsset;
};

}  // namespace korv::screens::shop
