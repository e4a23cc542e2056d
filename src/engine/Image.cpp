/*
 * Resolves sprite references from documents and paints an image as a plain fill or a sprite. Read
 * looks the sprite up while the document loads; Paint then picks the fill or PaintSprite by
 * whether one is set, and lays the ring on top. Having no sprite is a normal state throughout.
 */
#include "engine/Image.h"

#include <algorithm>

#include "engine/AssetLibrary.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Painter.h"

namespace korv::engine {

void PropertyReader<SpriteRef>::Read(const Json& value, LoadContext& context,
                                     const std::function<void(SpriteRef)>& assign) {
    if (value.is_null())
        return assign({});
    if (!value.is_object() || !value.contains("bundle") || !value.contains("sprite"))
        context.Fail("expected {\"bundle\": ..., \"sprite\": ...}, found " + value.dump());
    // Looked up at once rather than after the tree, as a sprite does not depend on other objects
    // of the document.
    SpritePtr sprite = context.GetEngine().Assets().FindSprite(value["bundle"].get<std::string>(),
                                                               value["sprite"].get<std::string>());
    if (!sprite)
        context.Fail("no sprite " + value.dump());
    assign({sprite});
}

void Image::Describe(TypeBuilder& type) {
    Graphic::Describe(type);
    type.Property("sprite", &Image::SetSpriteRef).Property("preserveAspect", &Image::SetPreserveAspect);
}

void Image::SetNativeSize() {
    // Without a sprite the rectangle keeps its size.
    if (sprite_)
        Owner().GetTransform().size = sprite_->size;
}

void Image::Paint(Painter& painter, const DrawItem& item) const {
    if (!sprite_)
        painter.FillRect(item.rect, EffectiveColor(), item.clip);
    else
        PaintSprite(painter, item);
    if (Ringed())
        PaintRing(painter, item);
}

void Image::PaintSprite(Painter& painter, const DrawItem& item) const {
    Rect rect = item.rect;
    // The sprite's sides are divisors below, so both must be positive; otherwise the sprite is
    // stretched over the whole rectangle.
    if (preserveAspect_ && sprite_->size.x > 0 && sprite_->size.y > 0) {
        // The smaller ratio makes both sides fit: a 100 by 50 sprite in a 200 by 200 rectangle
        // gets 2, becomes 200 by 100 and sits 50 below the top.
        float fit = std::min(rect.width / sprite_->size.x, rect.height / sprite_->size.y);
        Vec2 size{sprite_->size.x * fit, sprite_->size.y * fit};
        rect = {rect.x + (rect.width - size.x) / 2, rect.y + (rect.height - size.y) / 2, size.x, size.y};
    }
    painter.DrawSprite(*sprite_, rect, EffectiveColor(), item.flipX, item.clip);
}

void Image::PaintRing(Painter& painter, const DrawItem& item) const {
    const Rect& r = item.rect;
    // At scale 1 the ring is 4 pixels wide; at 0.5 it would be 2 and is raised to 3.
    const float width = std::max(3.0f, RING_WIDTH * item.scale.y);
    const float gap = width / 2;
    // Lies wholly outside the rectangle: width 4 leaves a gap of 2 and reaches 6 pixels out on
    // each side. The item's clip can therefore cut it.
    const Rect outer{r.x - gap - width, r.y - gap - width, r.width + 2 * (gap + width),
                     r.height + 2 * (gap + width)};
    // The upright sides stop short of the top and bottom bars, so no corner is painted twice.
    const Rect sides[] = {{outer.x, outer.y, outer.width, width},
                          {outer.x, outer.y + outer.height - width, outer.width, width},
                          {outer.x, outer.y + width, width, outer.height - 2 * width},
                          {outer.x + outer.width - width, outer.y + width, width, outer.height - 2 * width}};
    for (const Rect& side : sides)
        painter.FillRect(side, RING_COLOR, item.clip);
}

}  // namespace korv::engine
