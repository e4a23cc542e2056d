#pragma once

#include "engine/Graphic.h"
#include "engine/PropertyReader.h"
#include "engine/Sprite.h"

namespace korv::engine {

/// A sprite from an asset bundle as a document names it: {"bundle": "items", "sprite": "Lamp"}.
struct SpriteRef {
    SpritePtr sprite;
};

template <>
struct PropertyReader<SpriteRef> {
    static void Read(const Json& value, LoadContext& context, const std::function<void(SpriteRef)>& assign);
};

/// A picture tinted by its colour, stretched over its rectangle (or fitted inside it with
/// `preserveAspect`). Without a sprite it fills its rectangle with the colour: panels and the
/// blockers that stop clicks reaching what lies under a window.
class Image : public Graphic {
public:
    static constexpr std::string_view TYPE_NAME = "Image";
    static void Describe(TypeBuilder& type);

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    /// Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void Paint(Painter& painter, const DrawItem& item) const override;

private:
    // The keyboard's ring: in reference units, at least three pixels wide, in the kit's light brass.
    static constexpr float RING_WIDTH = 4;
    static constexpr Color RING_COLOR{1.0f, 0.86f, 0.35f, 1};

    void PaintSprite(Painter& painter, const DrawItem& item) const;
    void PaintRing(Painter& painter, const DrawItem& item) const;
    void SetSpriteRef(SpriteRef ref) { sprite_ = std::move(ref.sprite); }

    SpritePtr sprite_;
    bool preserveAspect_ = false;
};

}  // namespace korv::engine
