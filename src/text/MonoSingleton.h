#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "text/MonoSingletonBase.h"
#include "text/SingletonHost.h"

namespace korv::text {

/// The single-instance base: the instance is found in the loaded scenes or made on first use, and
/// once destroyed it stays absent for the rest of the run, so nothing made during shutdown
/// brings it back.
template <class T>
class MonoSingleton : public MonoSingletonBase {
public:
    /// None once an instance was destroyed; else the known one, the one found in the scenes, or a new
    /// one on its own persistent object named after the type (its creation step has run).
    static T* Instance() {
        if (s_IsDestroyed)
            return nullptr;
        if (s_Instance)
            return s_Instance;
        SingletonHost& host = SingletonHost::Current();
        if (auto* found = dynamic_cast<T*>(host.Find(std::type_index(typeid(T))))) {
            s_Instance = found;
            return s_Instance;
        }
        s_Instance = static_cast<T*>(host.Adopt(T::TYPE_NAME, std::make_unique<T>()));
        return s_Instance;
    }

    static bool IsLive() { return !s_IsDestroyed; }

    void OnDestroy() override {
        s_Instance = nullptr;
        s_IsDestroyed = true;
    }

    /// Forgets the instance and the destroyed mark, so a test starts from a fresh run.
    static void ResetForTests() {
        s_Instance = nullptr;
        s_IsDestroyed = false;
    }

private:
    static inline T* s_Instance = nullptr;
    static inline bool s_IsDestroyed = false;
};

}  // namespace korv::text
