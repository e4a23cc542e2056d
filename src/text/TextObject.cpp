/*
 * Looks up an object's text component once, at construction, and keeps a handle; when that handle
 * is empty, writes do nothing and reads give an empty string.
 */
#include "text/TextObject.h"

#include "engine/GameObject.h"

namespace korv::text {

TextObject::TextObject(engine::GameObject& object) {
    if (auto* text = object.GetComponent<engine::Text>()) {
        uiText_ = text;
        type_ = TextType::UiText;
    }
}

void TextObject::SetText(std::string text) {
    if (auto* ui = uiText_.Get())
        ui->SetText(std::move(text));
}

std::string TextObject::Text() const {
    auto* ui = uiText_.Get();
    return ui ? ui->GetText() : std::string();
}

void TextObject::Delete() {
    uiText_ = {};
    type_ = TextType::None;
}

}  // namespace korv::text
