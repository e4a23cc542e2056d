#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Text.h"

namespace korv::text {

/// The kind of text component a label uses. The engine has one kind, the interface text; the
/// scene-space and the optional third kind are never found here.
enum class TextType { None = 0, UiText = 1, MeshText = 2, MeshProText = 3 };

/// The text component of a label's object, whatever its kind.
class TextObject {
public:
    explicit TextObject(engine::GameObject& object);

    TextType Type() const { return type_; }
    /// Writes the text; nothing for None or a component that is gone.
    void SetText(std::string text);
    /// The empty text for None.
    std::string Text() const;
    void Delete();

private:
    TextType type_ = TextType::None;
    engine::Handle<engine::Text> uiText_;
};

}  // namespace korv::text
