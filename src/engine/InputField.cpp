/*
 * Edits a UTF-8 string at its end, with no caret inside it. Typed text passes through Filter and
 * editing keys through OnEditKey; both finish in SetText, which stores the text, refreshes the
 * display and then notifies listeners. Selecting the field marks its whole text, so the next
 * accepted edit replaces it.
 */
#include "engine/InputField.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace korv::engine {

namespace {

// Counts every byte except UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" is one.
std::size_t CodePoints(const std::string& text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// Strips trailing continuation bytes, then the byte that leads them, so a character is never left
// half removed.
void PopCodePoint(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

}  // namespace

void InputField::Describe(TypeBuilder& type) {
    Selectable::Describe(type);
    // Bound to the field itself, so text from a document is neither filtered nor announced as a
    // change.
    type.Property("text", &InputField::text_)
        .Property("contentType", &InputField::SetContentType)
        .Property("characterLimit", &InputField::characterLimit_)
        .Property("textComponent", &InputField::textComponent_)
        .Property("placeholder", &InputField::placeholder_)
        .Property("onValueChanged", &InputField::onValueChanged_)
        .Property("onEndEdit", &InputField::onEndEdit_)
        .Property("onSelect", &InputField::onSelect_)
        .Property("onDeselect", &InputField::onDeselect_);
}

void InputField::SetContentType(std::string type) {
    if (type == "standard")
        contentType_ = ContentType::Standard;
    else if (type == "integer")
        contentType_ = ContentType::Integer;
    else if (type == "digits")
        contentType_ = ContentType::Digits;
    else if (type == "decimal")
        contentType_ = ContentType::Decimal;
    else
        throw std::invalid_argument("contentType is standard, integer or decimal, not " + type);
}

void InputField::Awake() {
    Selectable::Awake();
    // What the player types is shown as typed: a "<b>" is not a tag here.
    if (Text* text = textComponent_.Get())
        text->SetRichText(false);
    // Text set directly by a document has not reached the display yet.
    Show();
}

void InputField::SetText(std::string text) {
    // Retyping the same text over a selection raises no event.
    if (text == text_)
        return;
    SetTextWithoutNotify(std::move(text));
    onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    Show();
}

void InputField::OnSelect() {
    focused_ = true;
    allSelected_ = true;
    onSelect_.Invoke(text_);
}

void InputField::OnDeselect() {
    // Keeps the end-of-edit events to one round per focus. The flag is cleared before they are
    // raised, so a listener that leads back here returns at once.
    if (!focused_)
        return;
    focused_ = false;
    allSelected_ = false;
    onEndEdit_.Invoke(text_);
    onDeselect_.Invoke(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
    // A fully selected text counts as empty, so the limit, sign and point rules judge only the
    // replacement.
    std::string base = allSelected_ ? std::string() : text_;
    std::string typed = Filter(base, utf8);
    // When nothing is accepted, the old text and its selection stay: a letter typed over a
    // selected "12" in an integer field changes nothing.
    if (typed.empty())
        return;
    allSelected_ = false;
    SetText(base + typed);
}

void InputField::OnEditKey(int key) {
    switch (static_cast<Key>(key)) {
        case Key::Backspace:
        case Key::Delete: {
            // With everything selected either key clears the text. Otherwise Backspace takes the
            // last character, and Delete changes nothing, as editing happens at the end.
            std::string text = allSelected_ ? std::string() : text_;
            if (!allSelected_ && static_cast<Key>(key) == Key::Backspace)
                PopCodePoint(text);
            allSelected_ = false;
            SetText(text);
            break;
        }
        case Key::Return:
            GetEngine().Events().SetSelected(nullptr);
            break;
        default:
            break;
    }
}

std::string InputField::Filter(const std::string& base, const std::string& typed) const {
    std::string accepted;
    std::size_t length = CodePoints(base);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(typed[i]);
        // Zero or less means no limit. With a limit of 5 and "abcd" present, typing "xyz" adds
        // only "x".
        if (characterLimit_ > 0 && length >= static_cast<std::size_t>(characterLimit_))
            break;
        // Drops control characters such as tabs and line breaks.
        if (c < 0x20 || c == 0x7F)
            continue;
        std::string soFar = base + accepted;
        if (contentType_ != ContentType::Standard) {
            bool digit = c >= '0' && c <= '9';
            // A minus is accepted only as the very first character and a point only once: typing
            // "-.2" after "1.5" in a decimal field adds just "2".
            bool sign = contentType_ != ContentType::Digits && c == '-' && soFar.empty();
            bool point =
                contentType_ == ContentType::Decimal && c == '.' && soFar.find('.') == std::string::npos;
            if (!digit && !sign && !point)
                continue;
        }
        // A multi-byte character goes whole.
        std::size_t end = i + 1;
        while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80)
            ++end;
        accepted += typed.substr(i, end - i);
        // Left on the character's last byte, because the loop's own increment moves on to the next
        // one.
        i = end - 1;
        ++length;
    }
    return accepted;
}

// Every text change ends here, which keeps the placeholder active exactly while the text is empty.
// Either reference may be unset.
void InputField::Show() {
    if (Text* text = textComponent_.Get())
        text->SetText(text_);
    if (GameObject* placeholder = placeholder_.Get())
        placeholder->SetActive(text_.empty());
}

}  // namespace korv::engine
