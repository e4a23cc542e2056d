#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace korv::text {

class MonoSingletonBase;

/// Where the single instances live. The engine's scenes answer these once they are wired in (find
/// the first live component of a type in the loaded scenes; make a kept-across-loads object named
/// after the type and add the component, which runs its creation step). Until then the detached host
/// below keeps the instances it made, as a scene that is never unloaded would.
class SingletonHost {
public:
    virtual ~SingletonHost() = default;
    /// The first live instance of the type in the loaded scenes, or nullptr.
    virtual MonoSingletonBase* Find(std::type_index type) = 0;
    /// Takes the new component onto a new persistent object named objectName and runs its creation step.
    virtual MonoSingletonBase* Adopt(const std::string& objectName,
                                     std::unique_ptr<MonoSingletonBase> component) = 0;

    static SingletonHost& Current();
    /// nullptr puts the detached host back.
    static void Use(SingletonHost* host);
};

/// Keeps the instances it made, in order, until it is destroyed or emptied.
class DetachedSingletonHost final : public SingletonHost {
public:
    ~DetachedSingletonHost() override;
    MonoSingletonBase* Find(std::type_index type) override;
    MonoSingletonBase* Adopt(const std::string& objectName,
                             std::unique_ptr<MonoSingletonBase> component) override;

    /// Destroys every object as the end of a scene would: each one's destruction hook runs.
    void DestroyAll();
    /// Destroys the object holding this instance; false when this host does not hold it.
    bool Destroy(const MonoSingletonBase* instance);
    /// The names of the objects made, in order.
    std::vector<std::string> ObjectNames() const;

private:
    struct Object {
        std::string name;
        std::unique_ptr<MonoSingletonBase> component;
    };
    std::vector<Object> objects_;
};

/// Puts a host in place for a scope; for tests.
class ScopedSingletonHost {
public:
    explicit ScopedSingletonHost(SingletonHost& host);
    ~ScopedSingletonHost();
    ScopedSingletonHost(const ScopedSingletonHost&) = delete;
    ScopedSingletonHost& operator=(const ScopedSingletonHost&) = delete;

private:
    SingletonHost* previous_;
};

}  // namespace korv::text
