#include "engine/GameObject.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Graphic.h"
#include "engine/RectMask.h"
#include "engine/SceneGraph.h"

namespace korv::engine {

GameObject::GameObject(SceneGraph& scene, GameObject* parent, std::string name, std::uint64_t creationIndex)
    : scene_(scene), parent_(parent), name_(std::move(name)), creationIndex_(creationIndex) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    scene_.Changed();
    if (parentActive && !scene_.Building())
        PropagateActive(active);
}

void GameObject::PropagateActive(bool active) {
    // By index: an Awake or OnEnable may add components or children as this walks.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_)
            continue;
        if (active) {
            c.RunAwake();
            c.SetLive(c.enabled_);
        } else {
            c.SetLive(false);
            scene_.GetEngine().Routines().StopAllOf(c);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->activeSelf_)
            children_[i]->PropagateActive(active);
}

GameObject& GameObject::Root() {
    return const_cast<GameObject&>(std::as_const(*this).Root());
}

const GameObject& GameObject::Root() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

GameObject* GameObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_)
            if (child->name_ == name && !child->pendingDestroy_) {
                next = child.get();
                break;
            }
        if (!next)
            return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

GameObject& GameObject::AddChild(std::string name) {
    return scene_.CreateObject(std::move(name), this);
}

namespace {

std::vector<std::unique_ptr<GameObject>>::iterator FindIn(std::vector<std::unique_ptr<GameObject>>& list,
                                                          const GameObject* object) {
    return std::find_if(list.begin(), list.end(), [object](const auto& o) { return o.get() == object; });
}

}  // namespace

int GameObject::SiblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_.roots_;
    return static_cast<int>(FindIn(list, this) - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_.roots_;
    auto at = FindIn(list, this);
    if (at == list.end())
        return;
    int from = static_cast<int>(at - list.begin());
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from != to)
        scene_.Changed();
    if (from < to)
        std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else if (to < from)
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>((parent_ ? parent_->children_ : scene_.roots_).size()) - 1);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor)
            return true;
    return false;
}

bool GameObject::KeptAcrossLoads() const {
    return Root().keptAcrossLoads_;
}

void GameObject::EraseComponent(const Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&component](const auto& c) { return c.get() == &component; });
    if (it == components_.end())
        return;
    if (auto* graphic = ComponentAs<Graphic>(it->get()))
        std::erase(graphics_, graphic);
    if (ComponentAs<RectMask>(it->get()))
        --masks_;
    components_.erase(it);
}

Component& GameObject::AddComponent(const ComponentType& type) {
    std::unique_ptr<Component> component = type.Create();
    component->owner_ = this;
    component->type_ = &type;
    Component& added = *component;
    components_.push_back(std::move(component));
    if (auto* graphic = ComponentAs<Graphic>(&added))
        graphics_.push_back(graphic);
    if (ComponentAs<RectMask>(&added))
        ++masks_;
    scene_.Changed();
    if (!scene_.Building() && ActiveInHierarchy()) {
        added.RunAwake();
        added.SetLive(added.enabled_);
    }
    return added;
}

int GameObject::SendMessage(std::string_view handler, const Argument& argument) {
    int calls = CallOnTree(handler, argument, false);
    if (calls == 0)
        EngineLog::Error("SendMessage " + std::string(handler) + " has no receiver on " + Path());
    return calls;
}

int GameObject::BroadcastMessage(std::string_view handler, const Argument& argument) {
    int calls = CallOnTree(handler, argument, true);
    if (calls == 0)
        EngineLog::Error("BroadcastMessage " + std::string(handler) + " has no receiver under " + Path());
    return calls;
}

int GameObject::CallOnTree(std::string_view handler, const Argument& argument, bool descend) {
    int calls = 0;
    // Handlers may add components or children: walk by index over what was there.
    std::size_t componentCount = components_.size();
    for (std::size_t i = 0; i < componentCount; ++i) {
        Component& c = *components_[i];
        if (c.destroyed_ || !c.type_->FindHandler(handler))
            continue;
        c.Call(handler, argument);
        ++calls;
    }
    if (!descend)
        return calls;
    std::size_t childCount = children_.size();
    for (std::size_t i = 0; i < childCount; ++i)
        if (children_[i]->activeSelf_)
            calls += children_[i]->CallOnTree(handler, argument, true);
    return calls;
}

}  // namespace korv::engine
