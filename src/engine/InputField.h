#pragma once

#include <string>

#include "engine/Selectable.h"
#include "engine/Text.h"

namespace korv::engine {

/// A text field. A press selects it (all its text, so typing replaces it) and `onSelect` is
/// called; typed text is filtered by `contentType` ("standard", "integer", "decimal", "digits": no sign) and
/// the character limit, and calls `onValueChanged`; Backspace and Delete remove; Return, or pressing
/// elsewhere, ends the edit (`onEndEdit`, then `onDeselect`). The text shows in its Text child,
/// as plain text, and the placeholder shows while it is empty.
class InputField : public Selectable {
public:
    static constexpr std::string_view TYPE_NAME = "InputField";
    static void Describe(TypeBuilder& type);

    const std::string& GetText() const { return text_; }
    /// Sets the text and calls `onValueChanged` when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return focused_; }
    BoundEvent& OnValueChanged() { return onValueChanged_; }
    BoundEvent& OnEndEdit() { return onEndEdit_; }
    BoundEvent& OnSelectEvent() { return onSelect_; }
    BoundEvent& OnDeselectEvent() { return onDeselect_; }

    bool TakesFocus() const override { return TakesPress(); }
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnEditKey(int key) override;

protected:
    void Awake() override;

private:
    std::string Filter(const std::string& base, const std::string& typed) const;
    void SetContentType(std::string type);
    void Show();

    enum class ContentType { Standard, Integer, Decimal, Digits };
    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    bool focused_ = false;
    bool allSelected_ = false;
    Handle<Text> textComponent_;
    Handle<GameObject> placeholder_;
    BoundEvent onValueChanged_;
    BoundEvent onEndEdit_;
    BoundEvent onSelect_;
    BoundEvent onDeselect_;
};

}  // namespace korv::engine
