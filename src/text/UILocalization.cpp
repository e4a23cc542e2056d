/*
 * Puts the text of a key into an object's text component and refreshes it whenever the
 * localization service reports a change. Start subscribes and binds the text object, and Localize
 * then looks the key up and passes it through ParceText before writing. OnDestroy undoes both.
 */
#include "text/UILocalization.h"

#include "engine/GameObject.h"
#include "text/LocalizationService.h"
#include "text/StringExtension.h"

namespace korv::text {

void UILocalization::Describe(engine::TypeBuilder& type) {
    type.Property("key", &UILocalization::SetKey).Handler("Localize", &UILocalization::Localize);
}

void UILocalization::Start() {
    // Must come before Localize, which returns at once while _textObject is empty.
    Initialize();
    Localize();
}

void UILocalization::Initialize() {
    // A nonzero number marks a live subscription, so repeated calls add just one callback.
    if (!subscription)
        subscription = LocalizationService::Instance()->AddOnChangeLocalization(
            [self = engine::Handle<UILocalization>(this)] {
                if (self)
                    self->OnChangeLocalization();
            });
    InitializeTextObject();
}

TextType UILocalization::InitializeTextObject() {
    if (!_textObject)
        _textObject.emplace(Owner());
    return _textObject->Type();
}

void UILocalization::Localize() {
    if (!LocalizationService::IsLive() || !_textObject)
        return;
    SetTextValue(LocalizationService::Instance()->GetTextByKey(_key));
}

void UILocalization::SetTextValue(std::string_view text) {
    if (_textObject)
        _textObject->SetText(ParceText(text));
}

std::string UILocalization::ParceText(std::string_view text) const {
    return StringExtension::ParceNewLine(text);
}

void UILocalization::OnDestroy() {
    if (_textObject)
        _textObject->Delete();
    _textObject.reset();
    if (subscription && LocalizationService::IsLive())
        LocalizationService::Instance()->RemoveOnChangeLocalization(subscription);
    subscription = 0;
}

}  // namespace korv::text
