#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "text/TextObject.h"

namespace korv::text {

/// A fixed label of a scene: shows its key's text in the current language when its object
/// starts, and again after every change of language.
class UILocalization : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "UILocalization";
    static void Describe(engine::TypeBuilder& type);

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    virtual void Initialize();
    virtual void Localize();
    void OnChangeLocalization() { Localize(); }
    void SetTextValue(std::string_view text);
    std::string ParceText(std::string_view text) const;
    TextType InitializeTextObject();
    TextType GetTextType() const { return _textObject ? _textObject->Type() : TextType::None; }
    bool IsHasTextObject() const { return _textObject.has_value(); }

protected:
    void Start() override;
    void OnDestroy() override;

    std::string _key;
    std::optional<TextObject> _textObject;

private:
    int subscription = 0;
};

}  // namespace korv::text
