#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Document.h"
#include "engine/PropertyReader.h"

namespace korv::engine {

class GameObject;

/// Makes a scene's or template's objects: all objects and components first, then their
/// references, then every component wakes (Awake, OnEnable) in tree order. A value that does
/// not fit its property raises DocumentError and leaves nothing behind.
class DocumentBuilder : public LoadContext {
public:
    DocumentBuilder(Engine& engine, const Document& document) : engine_(engine), document_(document) {}

    /// The roots made: a template's one root (a child of `parent` when given), or a scene's roots.
    std::vector<GameObject*> Build(GameObject* parent = nullptr);

    GameObject* ResolveObject(std::string_view path) override;
    void AfterTree(std::function<void()> step) override { after_.push_back({Spot(), std::move(step)}); }
    Engine& GetEngine() override { return engine_; }
    [[noreturn]] void Fail(const std::string& message) override;

private:
    void BuildTree(GameObject* parent);
    /// `parentPath` is the parent's path, built once for the whole tree.
    GameObject& MakeObject(const Json& node, GameObject* parent, const std::string& parentPath, bool root);
    /// {"name": "Balloon", "template": "NPCBaloon", "rect": ...}: the template's objects in place,
    /// renamed, moved and shown as the node says.
    GameObject& PlaceTemplate(const Json& node, GameObject* parent, const std::string& parentPath, bool root);
    static std::string ChildPath(const GameObject* parent, const std::string& parentPath,
                                 const GameObject& object);
    void SetRect(GameObject& object, const Json& rect);
    /// "object Canvas/Button, Image.color": where the builder is, for errors.
    std::string Spot() const;
    void SetSpot(std::string object);

    Engine& engine_;
    const Document& document_;
    std::vector<GameObject*> roots_;
    std::vector<std::pair<std::string, std::function<void()>>> after_;  // with the spot that queued it
    // The spot in parts, joined only for an error: a document sets thousands of properties.
    std::string spot_;
    std::string_view spotComponent_;
    std::string_view spotProperty_;
};

}  // namespace korv::engine
