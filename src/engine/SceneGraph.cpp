/*
 * Owns the object tree through unique_ptr lists, the roots here and the children in each object,
 * and runs creation, lookup, waking and destruction on it. Destroy only queues handles; Flush
 * later takes components first, then whole subtrees, running the destroy callbacks before memory
 * is freed. Those callbacks may change the lists being worked on, so loops go by index and
 * positions are looked up again. Structural edits raise changes_, and those that free something
 * raise generation_ too.
 */
#include "engine/SceneGraph.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineLog.h"

namespace korv::engine {

SceneGraph::SceneGraph(Engine& engine) : engine_(engine) {}

SceneGraph::~SceneGraph() {
    Clear();
}

GameObject& SceneGraph::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, parent, std::move(name), nextCreationIndex_++);
    // The reference stays good after the move and as the list grows, since the object itself lives
    // on the heap.
    GameObject& created = *object;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    Changed();
    return created;
}

void SceneGraph::Destroy(GameObject& object) {
    if (object.pendingDestroy_)
        return;
    // Set at once, so a second call queues nothing and both lookups below pass the object over
    // before the flush.
    object.pendingDestroy_ = true;
    doomedObjects_.emplace_back(&object);
}

void SceneGraph::Destroy(Component& component) {
    if (component.destroyed_)
        return;
    doomedComponents_.emplace_back(&component);
}

void SceneGraph::KeepAcrossLoads(GameObject& object) {
    object.Root().keptAcrossLoads_ = true;
}

// For "A/B/C", `first` is "A" and `rest` is "B/C". An "A" without that active path does not end
// the search; the next "A" is tried. The walk cannot be cut short, so once something is found the
// remaining visits return at once.
GameObject* SceneGraph::Find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    GameObject* found = nullptr;
    ForEachActive([&](GameObject& object) {
        if (found || object.Name() != first || object.PendingDestroy())
            return;
        GameObject* target = rest.empty() ? &object : object.Find(rest);
        if (target && target->ActiveInHierarchy())
            found = target;
    });
    return found;
}

std::vector<GameObject*> SceneGraph::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachActive([&](GameObject& object) {
        if (object.Tag() == tag && !object.PendingDestroy())
            found.push_back(&object);
    });
    // Tree order can differ from creation order: with roots 1 and 2 and a later child 3 under root
    // 1, the walk gives 1, 3, 2.
    std::sort(found.begin(), found.end(), [](const GameObject* a, const GameObject* b) {
        return a->CreationIndex() < b->CreationIndex();
    });
    return found;
}

void SceneGraph::Flush() {
    // OnDestroy may mark more: go on until nothing is left.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        // The queue is moved out first, so that a Destroy call made by a callback adds to a fresh
        // list and not to the one being iterated.
        auto components = std::move(doomedComponents_);
        doomedComponents_.clear();
        for (auto& handle : components) {
            Component* component = handle.Get();
            if (!component || component->destroyed_)
                continue;
            // The callback runs while the component is still in its owner's list; only then is it
            // erased and freed.
            component->RunDestroy();
            component->owner_->EraseComponent(*component);
            ++generation_;
            Changed();
        }
        auto objects = std::move(doomedObjects_);
        doomedObjects_.clear();
        for (auto& handle : objects) {
            GameObject* object = handle.Get();
            if (!object)
                continue;  // went with a parent
            auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
            auto it = std::find_if(siblings.begin(), siblings.end(),
                                   [object](const auto& o) { return o.get() == object; });
            if (it != siblings.end())
                DestroyNow(siblings, static_cast<std::size_t>(it - siblings.begin()));
        }
    }
}

// `index` holds only until Retire runs; afterwards the object is found by its address.
void SceneGraph::DestroyNow(std::vector<std::unique_ptr<GameObject>>& siblings, std::size_t index) {
    GameObject* object = siblings[index].get();
    Retire(*object);
    // Retiring may have changed the siblings (an OnDestroy that makes objects): find it again.
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [object](const auto& o) { return o.get() == object; });
    if (it != siblings.end())
        siblings.erase(it);
    ++generation_;
    Changed();
}

// Runs the destroy callbacks of a subtree, children before their parent's own components, and
// frees nothing. The mark is set before descending, so a Destroy call on an object already reached
// is ignored.
void SceneGraph::Retire(GameObject& object) {
    object.pendingDestroy_ = true;
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        Retire(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        if (!object.components_[i]->destroyed_)
            object.components_[i]->RunDestroy();
}

void SceneGraph::UnloadScene() {
    // Going backwards, an erase at i does not shift the roots still to be visited. The bound is
    // tested again because a callback may have shortened the list.
    for (std::size_t i = roots_.size(); i-- > 0;)
        if (i < roots_.size() && !roots_[i]->keptAcrossLoads_)
            DestroyNow(roots_, i);
}

void SceneGraph::Clear() {
    // Repeats until the list is empty, which also takes roots made by callbacks on the way.
    while (!roots_.empty())
        DestroyNow(roots_, roots_.size() - 1);
    doomedObjects_.clear();
    doomedComponents_.clear();
}

// Frees the tree without Retire, so no destroy callback runs; the reference is dead afterwards.
void SceneGraph::Discard(GameObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    std::erase_if(siblings, [&object](const auto& o) { return o.get() == &object; });
    ++generation_;
    Changed();
}

void SceneGraph::BeginBuild() {
    ++buildDepth_;
}

void SceneGraph::EndBuild(const std::vector<GameObject*>& builtRoots) {
    // Builds nest: after two BeginBuild calls the first EndBuild only lowers the depth to 1, and
    // the second wakes its own list. Building() is already false while the objects wake.
    if (--buildDepth_ > 0)
        return;
    for (GameObject* root : builtRoots)
        if (root->ActiveInHierarchy())
            Wake(*root);
}

// An object switched off keeps its whole subtree asleep. Otherwise its components wake before its
// children, disabled ones too, which then do not go live.
void SceneGraph::Wake(GameObject& object) {
    if (!object.activeSelf_)
        return;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed_)
            continue;
        c.RunAwake();
        c.SetLive(c.enabled_);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        Wake(*object.children_[i]);
}

}  // namespace korv::engine
