/*
 * Builds a document's objects in one pass and settles their references in a second. MakeObject
 * recurses through the JSON, while work deferred through AfterTree waits in after_ until BuildTree
 * runs it on the finished tree. Build brackets this with BeginBuild and EndBuild, and discards the
 * roots made so far when anything throws. The spot moves along with the reading, so Fail can tell
 * where in the document the trouble lies.
 */
#include "engine/DocumentBuilder.h"

#include "engine/Engine.h"

namespace korv::engine {

std::vector<GameObject*> DocumentBuilder::Build(GameObject* parent) {
    SceneGraph& scene = engine_.Scene();
    scene.BeginBuild();
    try {
        BuildTree(parent);
    } catch (...) {
        // A root enters roots_ as soon as it is made, so a tree that fails halfway is found here
        // too. EndBuild must still pair with BeginBuild, and gets an empty list because no root is
        // kept.
        for (GameObject* root : roots_)
            scene.Discard(*root);
        scene.EndBuild({});
        throw;
    }
    scene.EndBuild(roots_);
    return roots_;
}

// A document is checked when it is added; a value of the wrong kind that slips through still fails
// as the document's error at the spot being read.
void DocumentBuilder::BuildTree(GameObject* parent) {
    try {
        const Json& body = document_.Body();
        const std::string parentPath = parent ? parent->Path() : std::string();
        if (document_.Kind() == DocumentKind::Template)
            MakeObject(body.at("root"), parent, parentPath, true);
        else
            for (const Json& node : body.at("objects"))
                MakeObject(node, parent, parentPath, true);
        // References resolve here, once every object exists.
        // Steps may add steps (a list of references resolves item by item).
        for (std::size_t i = 0; i < after_.size(); ++i) {
            // Moved out before it runs: a step that queues another can reallocate after_, which
            // would leave a reference into it dangling. For the same reason the loop uses an index
            // and reads size() anew.
            auto [spot, step] = std::move(after_[i]);
            // An error in the step is then reported at the property that queued it; the saved text
            // already includes component and property.
            SetSpot(std::move(spot));
            step();
        }
    } catch (const Json::exception& e) {
        Fail(std::string("a value of the wrong kind: ") + e.what());
    }
}

GameObject* DocumentBuilder::ResolveObject(std::string_view path) {
    if (roots_.empty())
        return nullptr;
    if (document_.Kind() == DocumentKind::Template)
        return path.empty() ? roots_[0] : roots_[0]->Find(path);
    // "Canvas/Panel/Button" splits at 6: the root is "Canvas" and Find gets "Panel/Button".
    // Without a slash the root itself is the answer. Only the first root of that name is searched.
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* root : roots_)
        if (root->Name() == first)
            return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    return nullptr;
}

void DocumentBuilder::Fail(const std::string& message) {
    throw DocumentError(document_.Describe() + ", " + Spot() + ": " + message);
}

std::string DocumentBuilder::Spot() const {
    std::string spot = spot_;
    if (!spotComponent_.empty())
        spot.append(", ").append(spotComponent_);
    if (!spotProperty_.empty())
        spot.append(".").append(spotProperty_);
    return spot;
}

void DocumentBuilder::SetSpot(std::string object) {
    spot_ = std::move(object);
    spotComponent_ = {};
    spotProperty_ = {};
}

GameObject& DocumentBuilder::MakeObject(const Json& node, GameObject* parent, const std::string& parentPath,
                                        bool root) {
    SetSpot("an object under " + (parent ? parentPath : std::string("the root")));
    if (node.contains("template"))
        return PlaceTemplate(node, parent, parentPath, root);
    GameObject& object = engine_.Scene().CreateObject(node.at("name").get<std::string>(), parent);
    if (root)
        roots_.push_back(&object);
    // Named once: the spot of every component and property below starts with it, and the
    // children's paths with the path.
    const std::string path = ChildPath(parent, parentPath, object);
    SetSpot("object " + path);
    object.SetTag(node.value("tag", ""));
    if (node.contains("rect"))
        SetRect(object, node["rect"]);
    if (!node.value("active", true))
        object.SetActive(false);
    for (const Json& spec : ListOf(node, "components")) {
        // A reference, not a copy: spotComponent_ is a view, so the text must outlive this loop,
        // as the document's own JSON does.
        const std::string& typeName = spec.at("type").get_ref<const std::string&>();
        spotComponent_ = typeName;
        spotProperty_ = {};
        const ComponentType* type = engine_.Registry().Find(typeName);
        if (!type)
            Fail("unknown component type");
        Component& component = object.AddComponent(*type);
        for (const auto& [key, value] : spec.items()) {
            if (key == "type")
                continue;
            spotProperty_ = key;
            const PropertySpec* property = type->FindProperty(key);
            if (!property)
                Fail("no such property");
            try {
                property->apply(component, value, *this);
            } catch (const DocumentError&) {
                // This error already names its spot; other exceptions get the current one from
                // Fail.
                throw;
            } catch (const std::exception& e) {
                Fail(e.what());
            }
        }
    }
    for (const Json& child : ListOf(node, "children"))
        MakeObject(child, &object, path, false);
    return object;
}

GameObject& DocumentBuilder::PlaceTemplate(const Json& node, GameObject* parent,
                                           const std::string& parentPath, bool root) {
    const std::string name = node.at("template").get<std::string>();
    const Document* placed = engine_.Documents().Find(DocumentKind::Template, name);
    if (!placed)
        Fail("no template named " + name);
    // The separate builder has its own roots_ and after_, so paths inside the template start at
    // the template's root, and its references are settled before the object is renamed below. A
    // template makes exactly one root, so front() is valid.
    GameObject& object = *DocumentBuilder(engine_, *placed).Build(parent).front();
    if (root)
        roots_.push_back(&object);
    object.SetName(node.at("name").get<std::string>());
    SetSpot("object " + ChildPath(parent, parentPath, object));
    if (node.contains("rect"))
        SetRect(object, node["rect"]);
    if (!node.value("active", true))
        object.SetActive(false);
    return object;
}

std::string DocumentBuilder::ChildPath(const GameObject* parent, const std::string& parentPath,
                                       const GameObject& object) {
    return parent ? parentPath + "/" + object.Name() : object.Name();
}

// Keys left out keep the value the transform already has, which for a placed template is the
// template's own: a rect with only "position" moves it without resizing it.
void DocumentBuilder::SetRect(GameObject& object, const Json& rect) {
    Transform& t = object.GetTransform();
    spotComponent_ = "rect";
    auto read = [&](const char* key, Vec2& into) {
        if (rect.contains(key))
            PropertyReader<Vec2>::Read(rect[key], *this, [&into](Vec2 v) { into = v; });
    };
    read("anchorMin", t.anchorMin);
    read("anchorMax", t.anchorMax);
    read("pivot", t.pivot);
    read("position", t.position);
    read("size", t.size);
    read("scale", t.scale);
}

}  // namespace korv::engine
