#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace korv::engine {

/// A document that cannot be read or names something that does not exist. The message names
/// the document and the spot.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class DocumentKind { Scene, Template, Controller };

/// One JSON document: a scene (root objects), a template (one root object, instantiated as
/// often as wanted) or an animator controller. Its objects are
///   {"name": "Button", "tag": "Closable", "active": true,
///    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
///             "position": [0, 0], "size": [200, 80], "scale": [1, 1]},
///    "components": [{"type": "Image", "color": "#FFFFFF"}, ...],
///    "children": [...]}
/// or a template placed as an object: {"name": "Balloon", "template": "NPCBaloon", "rect": {...}}.
/// Paths inside a document run from a scene's root objects ("Canvas/Button") or below a
/// template's root ("GenericWindow/Title"; "" is the root itself).
class Document {
public:
    /// Reads the text; `source` names it in errors (a file name). Raises DocumentError.
    static Document Parse(std::string_view text, const std::string& source);

    DocumentKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    const std::string& Source() const { return source_; }
    const Json& Body() const { return body_; }
    /// "template 'GenericWindowCanvas' (genericwindows/GenericWindowCanvas.json)", for errors.
    std::string Describe() const;

    static const char* KindName(DocumentKind kind);

private:
    DocumentKind kind_ = DocumentKind::Scene;
    std::string name_;
    std::string source_;
    Json body_;
};

}  // namespace korv::engine
