#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace korv::engine {

class Engine;

/// All scene objects of the run: the roots of the current scene and those kept across loads.
/// Creation takes effect at once; destruction waits for the flush at the end of the frame, so
/// no list changes while the frame walks it.
class SceneGraph {
public:
    explicit SceneGraph(Engine& engine);
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    Engine& GetEngine() const { return engine_; }

    /// A new active object, a root or the last child of `parent`. Its components wake as they
    /// are added (unless a document is being built: then they wake together at its end).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    /// Marks the object (with its children) or the component for destruction at the flush.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Keeps the object's root across scene loads.
    void KeepAcrossLoads(GameObject& object);

    /// The first active object in tree order with this name; a path "A/B" finds an active "A"
    /// anywhere and then its active child path.
    GameObject* Find(std::string_view nameOrPath) const;
    /// Every active object with the tag, in creation order.
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    /// Visits every active object in tree order (parents before children).
    template <class Visit>
    void ForEachActive(Visit&& visit) const;

    /// Destroys what was marked, now; called at the frame's flush point.
    void Flush();
    /// Destroys every root not kept across loads, now; the scene loader calls it at the flush.
    void UnloadScene();
    /// Destroys everything, now.
    void Clear();
    /// Counts destructions, so that anyone holding raw pointers from an earlier walk knows
    /// when they may have gone stale.
    std::uint64_t Generation() const { return generation_; }
    /// Counts changes of what a walk of the active tree meets (objects, their order, active
    /// flags, components and which are live), so that a walk's result can be kept until the next.
    std::uint64_t Changes() const { return changes_; }

    /// Removes at once an object tree that never woke (a document that failed half-way).
    void Discard(GameObject& object);

    /// While a document is built its components wait; EndBuild wakes the built roots together.
    void BeginBuild();
    void EndBuild(const std::vector<GameObject*>& builtRoots);
    bool Building() const { return buildDepth_ > 0; }

private:
    friend class GameObject;
    friend class Component;

    void Changed() { ++changes_; }
    template <class Visit>
    static void VisitActive(GameObject& object, Visit& visit);
    void Wake(GameObject& object);
    void DestroyNow(std::vector<std::unique_ptr<GameObject>>& siblings, std::size_t index);
    void Retire(GameObject& object);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Handle<GameObject>> doomedObjects_;
    std::vector<Handle<Component>> doomedComponents_;
    std::uint64_t nextCreationIndex_ = 1;
    std::uint64_t generation_ = 0;
    std::uint64_t changes_ = 0;
    int buildDepth_ = 0;
};

template <class Visit>
void SceneGraph::ForEachActive(Visit&& visit) const {
    // By index: a visit may make objects, and they are visited too.
    for (std::size_t i = 0; i < roots_.size(); ++i)
        VisitActive(*roots_[i], visit);
}

template <class Visit>
void SceneGraph::VisitActive(GameObject& object, Visit& visit) {
    if (!object.ActiveSelf())
        return;
    visit(object);
    for (std::size_t i = 0; i < object.Children().size(); ++i)
        VisitActive(*object.Children()[i], visit);
}

template <class T>
T* SceneGraph::FindObjectOfType() const {
    for (const auto& root : roots_)
        if (T* t = root->GetComponentInChildren<T>())
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneGraph::FindObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& root : roots_)
        for (T* t : root->GetComponentsInChildren<T>())
            found.push_back(t);
    return found;
}

}  // namespace korv::engine
