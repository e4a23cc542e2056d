#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/ComponentType.h"
#include "engine/StateHook.h"

namespace korv::engine {

class Component;

/// The component types and state hook types that documents may name. The engine registers its
/// own; each game layer registers its types once at start (explicitly, no static registration).
class ComponentRegistry {
public:
    template <class T>
    void Register() {
        Add(ComponentType::Of<T>());
    }
    void Add(const ComponentType& type);
    const ComponentType* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

    /// A hook type T has TYPE_NAME and a default constructor.
    template <class T>
    void RegisterHook() {
        AddHook(std::string(T::TYPE_NAME),
                [](const Json&, const AnimatorController&) { return std::make_unique<T>(); });
    }
    void AddHook(std::string name, StateHookFactory factory);
    const AnimatorController::HookTypes& HookTypes() const { return hooks_; }

private:
    std::map<std::string, const ComponentType*, std::less<>> types_;
    AnimatorController::HookTypes hooks_;
};

}  // namespace korv::engine
