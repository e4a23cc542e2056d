/*
 * Stores documents under kind and name once they pass their checks. Add parses text if needed,
 * then reads a controller into an AnimatorController or sends a scene or template through
 * DocumentChecker; only after that does the document enter the map. The checker first indexes
 * objects by path, then inspects them, gathering errors so that one DocumentError reports them
 * together. Checks can ask for controllers by name, so controllers have to be added before the
 * documents that use them, an order ReadFolder provides.
 */
#include "engine/DocumentLibrary.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/ComponentRegistry.h"
#include "engine/PropertyReader.h"

namespace korv::engine {

namespace {

/// Walks a document's object tree without making anything, collecting every name that does not
/// resolve.
class DocumentChecker : public DocumentCheck {
public:
    // Holds references to its arguments and pointers into the document's JSON, so it must not
    // outlive them. Run has to come before Throw.
    DocumentChecker(const Document& document, const ComponentRegistry& registry,
                    const DocumentLibrary& library)
        : document_(document), registry_(registry), library_(library) {}

    // The index must be complete before the first CheckNode, because a property may name an object
    // that comes later in the tree. A missing root or list ends the run, as there is nothing to
    // walk.
    void Run() {
        const Json& body = document_.Body();
        if (document_.Kind() == DocumentKind::Template) {
            if (!body.contains("root") || !body["root"].is_object())
                return Error("a template needs a \"root\" object");
            // The template's root gets the empty path, so its child is plain "Title", while paths
            // in a scene start with the root object's name.
            Index(body["root"], "");
            CheckBlocker(body["root"]);
        } else {
            if (!body.contains("objects") || !body["objects"].is_array())
                return Error("a scene needs an \"objects\" list");
            for (const Json& node : body["objects"])
                Index(node, NameOf(node));
        }
        // The map is sorted, so errors come out in path order, not in document order.
        for (const auto& [path, node] : nodes_)
            CheckNode(path, *node);
    }

    void Throw() const {
        if (errors_.empty())
            return;
        std::string message = document_.Describe() + ":";
        for (const std::string& error : errors_)
            message += "\n  " + error;
        throw DocumentError(message);
    }

    bool HasObject(std::string_view path) const override { return nodes_.count(std::string(path)) > 0; }
    // Can be asked about an object that has not been checked yet, so it passes over malformed or
    // unknown components; CheckComponent reports those at their own object.
    std::vector<const ComponentType*> ComponentsAt(std::string_view path) const override {
        std::vector<const ComponentType*> types;
        auto it = nodes_.find(std::string(path));
        if (it == nodes_.end())
            return types;
        for (const Json& c : ListOf(*it->second, "components"))
            if (c.is_object() && c.contains("type") && c["type"].is_string())
                if (const ComponentType* type = registry_.Find(c["type"].get<std::string>()))
                    types.push_back(type);
        return types;
    }
    // The library's map keeps the controller alive after the temporary shared_ptr is gone. Null
    // when no controller has the name.
    const AnimatorController* FindController(std::string_view name) const override {
        return library_.FindController(name).get();
    }
    const ComponentType* FindType(std::string_view name) const override { return registry_.Find(name); }
    const std::string& CurrentPath() const override { return currentPath_; }
    // Records the message and returns, so checking goes on; a caller that cannot continue has to
    // return by itself.
    void Error(const std::string& message) override {
        errors_.push_back((currentSpot_.empty() ? "" : currentSpot_ + ": ") + message);
    }

private:
    static std::string NameOf(const Json& node) {
        return node.is_object() && node.contains("name") && node["name"].is_string()
                   ? node["name"].get<std::string>()
                   : std::string();
    }

    // Recurses with the path built so far: below "Canvas" a child "Button" is stored as
    // "Canvas/Button".
    void Index(const Json& node, const std::string& path) {
        if (!node.is_object())
            return Error("an object must be a JSON object, found " + node.dump());
        nodes_.emplace(path, &node);
        for (const Json& child : ListOf(node, "children")) {
            std::string name = NameOf(child);
            Index(child, path.empty() ? name : path + "/" + name);
        }
    }

    static const Json* FindComponent(const Json& node, std::string_view type) {
        for (const Json& c : ListOf(node, "components"))
            if (c.is_object() && c.contains("type") && c["type"].is_string() && c["type"] == type)
                return &c;
        return nullptr;
    }

    /// A template whose root is a canvas is a window: its first child must cover the canvas and
    /// take the pointer, so that nothing under the open window can be pressed.
    void CheckBlocker(const Json& root) {
        // This runs outside CheckNode and so needs its own catch, for example for a rect that is
        // not an object.
        try {
            CheckBlockerOf(root);
        } catch (const Json::exception& e) {
            Error(std::string("a value of the wrong kind: ") + e.what());
        }
    }

    void CheckBlockerOf(const Json& root) {
        if (!FindComponent(root, "Canvas"))
            return;
        const auto& children = ListOf(root, "children");
        bool blocks = false;
        if (!children.empty() && children.front().is_object()) {
            const Json& first = children.front();
            const Json rect = first.value("rect", Json::object());
            const Json* image = FindComponent(first, "Image");
            // Missing anchors become an empty array and fail the comparison, so a blocker must
            // state them. Numbers compare by value, so [0.0, 0.0] passes as well. An absent
            // raycastTarget counts as true, and image is tested for null before it is read.
            blocks = rect.value("anchorMin", Json::array()) == Json::array({0, 0}) &&
                     rect.value("anchorMax", Json::array()) == Json::array({1, 1}) && image &&
                     image->value("raycastTarget", true);
        }
        if (!blocks)
            Error(
                "a window template needs a full-screen blocker as its first child: an Image that takes "
                "the pointer, anchored from [0, 0] to [1, 1]");
    }

    // A value of the wrong JSON kind is one more error of the object, never an escaping exception.
    void CheckNode(const std::string& path, const Json& node) {
        // Property checks read the path through CurrentPath, and Error takes its prefix from the
        // spot, so both are set before the checks start.
        currentPath_ = path;
        currentSpot_ = "object \"" + path + "\"";
        try {
            CheckObjectKeys(node);
            for (const Json& component : ListOf(node, "components"))
                CheckComponent(path, component);
        } catch (const Json::exception& e) {
            Error(std::string("a value of the wrong kind: ") + e.what());
        }
        currentSpot_.clear();
    }

    void CheckObjectKeys(const Json& node) {
        static const std::set<std::string, std::less<>> keys = {"name",       "tag",      "active",  "rect",
                                                                "components", "children", "template"};
        static const std::set<std::string, std::less<>> rectKeys = {"anchorMin", "anchorMax", "pivot",
                                                                    "position",  "size",      "scale"};
        if (NameOf(node).empty())
            Error("needs a non-empty \"name\"");
        for (const auto& [key, value] : node.items())
            if (!keys.count(key))
                Error("unknown key \"" + key + "\"");
        if (node.contains("tag") && !node["tag"].is_string())
            Error("\"tag\" must be a text, found " + node["tag"].dump());
        if (node.contains("active") && !node["active"].is_boolean())
            Error("\"active\" must be true or false, found " + node["active"].dump());
        // Only the kind of the value is judged here. PlaceTemplate looks the name up when it
        // builds, so a template may be added after the document that places it.
        if (node.contains("template") &&
            (!node["template"].is_string() || node.contains("components") || node.contains("children")))
            Error(
                "\"template\" names a template by a text, and the placed object takes no components or "
                "children");
        if (!node.contains("rect"))
            return;
        if (!node["rect"].is_object())
            return Error("\"rect\" must be an object, found " + node["rect"].dump());
        for (const auto& [key, value] : node["rect"].items())
            if (!rectKeys.count(key))
                Error("unknown rect key \"" + key + "\"");
    }

    void CheckComponent(const std::string& path, const Json& component) {
        // The previous component left its last property in the spot; without this reset, that name
        // would stand in front of this component's errors.
        currentSpot_ = "object \"" + path + "\"";
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
            return Error("a component needs a \"type\" text, found " + component.dump());
        const std::string typeName = component["type"];
        const ComponentType* type = registry_.Find(typeName);
        if (!type)
            return Error("unknown component type \"" + typeName + "\"");
        for (const auto& [key, value] : component.items()) {
            if (key == "type")
                continue;
            currentSpot_ = "object \"" + path + "\", " + typeName + "." + key;
            // An unknown property does not stop the loop, so its siblings are still checked. One
            // without a check function passes here and is first judged when the builder applies
            // it.
            const PropertySpec* property = type->FindProperty(key);
            if (!property)
                Error("no such property");
            else if (property->check)
                property->check(value, *this);
        }
        // Lookups belong to the component as a whole, so the last property's name is dropped from
        // the spot.
        currentSpot_ = "object \"" + path + "\", " + typeName;
        for (const SceneLookup& lookup : type->Lookups())
            CheckLookup(path, lookup);
    }

    // A template's objects meet the scene only once instantiated: there only its own children
    // can be checked.
    void CheckLookup(const std::string& path, const SceneLookup& lookup) {
        // The child is sought below the component's own object: for "Window" and the lookup
        // "Title" the key is "Window/Title", for a template's root just "Title".
        if (lookup.where == SceneLookup::Where::Owner) {
            if (!nodes_.count(path.empty() ? lookup.path : path + "/" + lookup.path))
                Error("looks up the child \"" + lookup.path + "\", which the object does not hold");
            return;
        }
        if (document_.Kind() == DocumentKind::Template)
            return;
        // The lookup may match at any depth: "Panel/Title" fits "Canvas/Panel/Title". The leading
        // slash keeps "Title" from fitting "Canvas/SubTitle", and the equality test covers a path
        // that starts at a root object.
        const std::string suffix = "/" + lookup.path;
        const bool found = std::any_of(nodes_.begin(), nodes_.end(), [&](const auto& entry) {
            return entry.first == lookup.path || entry.first.ends_with(suffix);
        });
        if (!found)
            Error("looks up \"" + lookup.path + "\", which the scene does not hold");
    }

    const Document& document_;
    const ComponentRegistry& registry_;
    const DocumentLibrary& library_;
    // Object path to its node; the nodes stay owned by document_.
    std::map<std::string, const Json*> nodes_;
    std::vector<std::string> errors_;
    std::string currentPath_;
    std::string currentSpot_;
};

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends. An empty file
    // yields an empty string, which Parse rejects as invalid JSON.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DocumentError("Cannot read the document " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

const Document& DocumentLibrary::Add(std::string_view text, const std::string& source) {
    return Add(Document::Parse(text, source));
}

const Document& DocumentLibrary::Add(Document parsed) {
    auto document = std::make_unique<Document>(std::move(parsed));
    // Kind and name form the key together, so a scene and a template may share a name.
    auto key = std::make_pair(document->Kind(), document->Name());
    if (documents_.count(key))
        throw DocumentError(document->Describe() + ": a " + Document::KindName(document->Kind()) +
                            " named '" + document->Name() + "' is already known");
    if (document->Kind() == DocumentKind::Controller) {
        try {
            // The right side is evaluated first, so a failed Read leaves no empty entry in
            // controllers_.
            controllers_[document->Name()] = AnimatorController::Read(*document, registry_.HookTypes());
        } catch (const Json::exception& e) {
            throw DocumentError(document->Describe() + ": a value of the wrong kind: " + e.what());
        }
    } else {
        Check(*document);
    }
    // Reached only when the checks passed, so a refused document is not kept. The map holds a
    // pointer, so the returned reference stays valid as more documents are added.
    return *(documents_[key] = std::move(document));
}

// The whole folder is parsed before the first Add, so a file that cannot be parsed leaves the
// library unchanged. A document refused by Add leaves those added before it in place.
void DocumentLibrary::AddFolder(const std::filesystem::path& folder) {
    for (auto& document : ReadFolder(folder))
        Add(std::move(document));
}

// Subfolders are not entered, and the extension must match in case.
std::vector<Document> DocumentLibrary::ReadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // directory_iterator promises no order; sorting makes the order of adding, and so which error
    // comes first, repeatable.
    std::sort(files.begin(), files.end());
    std::vector<Document> parsed;
    for (const auto& file : files)
        parsed.push_back(Document::Parse(ReadFile(file), file.string()));
    // Stable, so path order survives within both groups: scene a, controller b, template c becomes
    // b, a, c.
    std::stable_partition(parsed.begin(), parsed.end(), [](const Document& document) {
        return document.Kind() == DocumentKind::Controller;
    });
    return parsed;
}

const Document* DocumentLibrary::Find(DocumentKind kind, std::string_view name) const {
    auto it = documents_.find(std::make_pair(kind, std::string(name)));
    return it == documents_.end() ? nullptr : it->second.get();
}

std::shared_ptr<const AnimatorController> DocumentLibrary::FindController(std::string_view name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second;
}

// Follows the map's order: by kind as the enum lists them, then by name. The pointers stay owned
// by the library.
std::vector<const Document*> DocumentLibrary::All() const {
    std::vector<const Document*> all;
    for (const auto& [key, document] : documents_)
        all.push_back(document.get());
    return all;
}

void DocumentLibrary::Check(const Document& document) const {
    DocumentChecker checker(document, registry_, *this);
    checker.Run();
    checker.Throw();
}

}  // namespace korv::engine
