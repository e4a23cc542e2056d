#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/PropertyReader.h"
#include "engine/Transform.h"

namespace korv::engine {

class Graphic;
class SceneGraph;

/// A scene object: name, tag, active flag, transform, ordered children and components. A parent
/// owns its children; everything else holds a Handle. Made through SceneGraph::CreateObject or by
/// instantiating a document; destroyed through SceneGraph::Destroy at the end of the frame.
class GameObject : public Trackable {
public:
    GameObject(SceneGraph& scene, GameObject* parent, std::string name, std::uint64_t creationIndex);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    /// Deactivating disables the components below and ends their routines; activating wakes
    /// components that never woke and enables the rest.
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    GameObject* Parent() const { return parent_; }
    GameObject& Root();
    const GameObject& Root() const;
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const;
    /// The descendant at a child path such as "GenericWindow/Title", active or not; null if none.
    GameObject* Find(std::string_view path) const;
    /// A new child, last in order.
    GameObject& AddChild(std::string name);
    /// Place among the parent's children (or the scene's roots): later ones draw over earlier ones.
    int SiblingIndex() const;
    /// Moves this object to that place, clamped to the list; the others keep their order.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// "Canvas/Window/Title" from the root down.
    std::string Path() const;
    bool IsDescendantOf(const GameObject& ancestor) const;

    /// Order of creation over the whole run: tag lookups list objects by it.
    std::uint64_t CreationIndex() const { return creationIndex_; }
    bool PendingDestroy() const { return pendingDestroy_; }
    bool KeptAcrossLoads() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    Component& AddComponent(const ComponentType& type);
    /// The graphics among the components, in their order, and whether one is a mask: the
    /// layout asks every object every frame, and most have neither.
    const std::vector<Graphic*>& Graphics() const { return graphics_; }
    bool HasMask() const { return masks_ > 0; }
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Calls the handler on every component of this object that has it. Logs an error when none
    /// has it. Returns the number of calls made.
    int SendMessage(std::string_view handler, const Argument& argument = {});
    /// The same on this object and every active descendant.
    int BroadcastMessage(std::string_view handler, const Argument& argument = {});

    SceneGraph& Scene() const { return scene_; }

private:
    friend class SceneGraph;

    int CallOnTree(std::string_view handler, const Argument& argument, bool descend);
    void PropagateActive(bool active);
    void EraseComponent(const Component& component);
    template <class T, class Visit>
    bool Walk(bool includeInactive, Visit& visit) const;

    // What the layout reads of every object every frame comes first, together.
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<Graphic*> graphics_;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool keptAcrossLoads_ = false;
    int masks_ = 0;
    SceneGraph& scene_;
    GameObject* parent_;
    std::string name_;
    std::string tag_;
    std::uint64_t creationIndex_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = ComponentAs<T>(c.get()); t && !c->destroyed_)
            return t;
    return nullptr;
}

template <class T, class Visit>
bool GameObject::Walk(bool includeInactive, Visit& visit) const {
    if (!includeInactive && !activeSelf_)
        return false;
    for (const auto& c : components_)
        if (auto* t = ComponentAs<T>(c.get()); t && !c->destroyed_)
            if (visit(t))
                return true;
    for (const auto& child : children_)
        if (child->template Walk<T>(includeInactive, visit))
            return true;
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy())
        return nullptr;
    T* found = nullptr;
    auto visit = [&found](T* t) {
        found = t;
        return true;
    };
    Walk<T>(includeInactive, visit);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy())
        return found;
    auto visit = [&found](T* t) {
        found.push_back(t);
        return false;
    };
    Walk<T>(includeInactive, visit);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>())
            return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

/// An object reference in a document is the object's path from the document's root; it resolves
/// once the whole tree exists.
template <>
struct PropertyReader<Handle<GameObject>> {
    static void Read(const Json& value, LoadContext& context,
                     const std::function<void(Handle<GameObject>)>& assign) {
        if (value.is_null())
            return assign({});
        if (!value.is_string())
            context.Fail("expected an object path, found " + value.dump());
        context.AfterTree([assign, &context, path = value.get<std::string>()] {
            GameObject* object = context.ResolveObject(path);
            if (!object)
                context.Fail("no object at path \"" + path + "\"");
            assign(object);
        });
    }
    static void Check(const Json& value, DocumentCheck& check) {
        if (value.is_string() && !check.HasObject(value.get<std::string>()))
            check.Error("no object at path " + value.dump());
    }
};

namespace detail {
template <class T>
std::string TypeLabel() {
    if constexpr (requires { T::TYPE_NAME; })
        return std::string(T::TYPE_NAME);
    else
        return "component of the wanted kind";
}
}  // namespace detail

/// A component reference is the path of its object; the object's first component of the type.
template <class T>
struct PropertyReader<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const Json& value, LoadContext& context, const std::function<void(Handle<T>)>& assign) {
        if (value.is_null())
            return assign({});
        if (!value.is_string())
            context.Fail("expected an object path, found " + value.dump());
        context.AfterTree([assign, &context, path = value.get<std::string>()] {
            GameObject* object = context.ResolveObject(path);
            if (!object)
                context.Fail("no object at path \"" + path + "\"");
            T* component = object->GetComponent<T>();
            if (!component)
                context.Fail("no " + detail::TypeLabel<T>() + " on " + path);
            assign(component);
        });
    }
    static void Check(const Json& value, DocumentCheck& check) {
        if (!value.is_string())
            return;
        auto path = value.get<std::string>();
        if (!check.HasObject(path))
            return check.Error("no object at path \"" + path + "\"");
        // The type may be a subclass of T: ask a probe made from it.
        for (const ComponentType* type : check.ComponentsAt(path))
            if (dynamic_cast<T*>(type->Create().get()))
                return;
        check.Error("no " + detail::TypeLabel<T>() + " on \"" + path + "\"");
    }
};

}  // namespace korv::engine
