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
    if (sprite_)
        Owner().GetTransform().size = sprite_->size;
}

void Image::Paint(Painter& painter, const DrawItem& item) const {
    if (!sprite_)
        return painter.FillRect(item.rect, EffectiveColor(), item.clip);
    Rect rect = item.rect;
    if (preserveAspect_ && sprite_->size.x > 0 && sprite_->size.y > 0) {
        float fit = std::min(rect.width / sprite_->size.x, rect.height / sprite_->size.y);
        Vec2 size{sprite_->size.x * fit, sprite_->size.y * fit};
        rect = {rect.x + (rect.width - size.x) / 2, rect.y + (rect.height - size.y) / 2, size.x, size.y};
    }
    painter.DrawSprite(*sprite_, rect, EffectiveColor(), item.flipX, item.clip);
}

}  // namespace korv::engine
