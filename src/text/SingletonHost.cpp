/*
 * Decides which host keeps the single instances and implements the detached one, used while no
 * other is set. MonoSingleton::Instance asks Current(), then Find, and calls Adopt only when
 * nothing was found.
 */
#include "text/SingletonHost.h"

#include <algorithm>

#include "text/MonoSingletonBase.h"

namespace korv::text {

namespace {

// The slot does not own its host: whoever sets one must reset the slot before that host goes away.
SingletonHost*& HostSlot() {
    static SingletonHost* host = nullptr;
    return host;
}

}  // namespace

SingletonHost& SingletonHost::Current() {
    static DetachedSingletonHost detached;
    SingletonHost* host = HostSlot();
    return host ? *host : detached;
}

void SingletonHost::Use(SingletonHost* host) {
    HostSlot() = host;
}

DetachedSingletonHost::~DetachedSingletonHost() {
    DestroyAll();
}

// Compares the exact runtime type, so an instance of a derived class is not found under its base.
MonoSingletonBase* DetachedSingletonHost::Find(std::type_index type) {
    for (const auto& object : objects_)
        if (std::type_index(typeid(*object.component)) == type)
            return object.component.get();
    return nullptr;
}

MonoSingletonBase* DetachedSingletonHost::Adopt(const std::string& objectName,
                                                std::unique_ptr<MonoSingletonBase> component) {
    MonoSingletonBase* raw = component.get();
    objects_.push_back({objectName, std::move(component)});
    // The component is stored before Awake runs, so an Instance() call from inside Awake finds it
    // instead of making a second one. The raw pointer stays valid when the vector grows, as only
    // the owning pointers move.
    raw->Awake();
    return raw;
}

void DetachedSingletonHost::DestroyAll() {
    // Newest first, as a scene tears down what was added last.
    while (!objects_.empty()) {
        // The hook runs while the component is still alive; pop_back then frees it.
        objects_.back().component->OnDestroy();
        objects_.pop_back();
    }
}

bool DetachedSingletonHost::Destroy(const MonoSingletonBase* instance) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const Object& o) { return o.component.get() == instance; });
    if (it == objects_.end())
        return false;
    // The hook must leave objects_ unchanged, since the iterator is used again to erase.
    it->component->OnDestroy();
    objects_.erase(it);
    return true;
}

std::vector<std::string> DetachedSingletonHost::ObjectNames() const {
    std::vector<std::string> names;
    for (const auto& object : objects_)
        names.push_back(object.name);
    return names;
}

// The old host is saved before the slot is overwritten, so nested scopes unwind in reverse order.
ScopedSingletonHost::ScopedSingletonHost(SingletonHost& host) : previous_(HostSlot()) {
    HostSlot() = &host;
}

ScopedSingletonHost::~ScopedSingletonHost() {
    HostSlot() = previous_;
}

}  // namespace korv::text
