/*
 * Turns JSON text into a Document with a known kind and a non-empty name, or raises DocumentError.
 * Parse judges only these two identifying keys and keeps the rest of the body as read. Describe
 * and KindName supply the wording for error messages.
 */
#include "engine/Document.h"

namespace korv::engine {

Document Document::Parse(std::string_view text, const std::string& source) {
    Document document;
    document.source_ = source;
    try {
        document.body_ = Json::parse(text);
    } catch (const Json::exception& e) {
        // Not only syntax: a number too large for a double (1e400) fails here too.
        throw DocumentError("Document " + source + " is not valid JSON: " + e.what());
    }
    const Json& body = document.body_;
    // The order matters: operator[] on a const Json is undefined for a missing key, so contains
    // comes before each read and is_object before both.
    if (!body.is_object() || !body.contains("kind") || !body["kind"].is_string() || !body.contains("name") ||
        !body["name"].is_string() || body["name"].get<std::string>().empty())
        throw DocumentError("Document " + source + " needs a \"kind\" and a non-empty \"name\"");
    std::string kind = body["kind"];
    if (kind == "scene")
        document.kind_ = DocumentKind::Scene;
    else if (kind == "template")
        document.kind_ = DocumentKind::Template;
    else if (kind == "controller")
        document.kind_ = DocumentKind::Controller;
    else
        throw DocumentError("Document " + source + " has the unknown kind \"" + kind + "\"");
    document.name_ = body["name"];
    return document;
}

std::string Document::Describe() const {
    return std::string(KindName(kind_)) + " '" + name_ + "' (" + source_ + ")";
}

const char* Document::KindName(DocumentKind kind) {
    switch (kind) {
        case DocumentKind::Scene:
            return "scene";
        case DocumentKind::Template:
            return "template";
        case DocumentKind::Controller:
            return "controller";
    }
    // Reached only with a value outside the enum, such as one made by a cast.
    return "document";
}

}  // namespace korv::engine
