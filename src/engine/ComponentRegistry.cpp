/*
 * Keeps component types and hook factories by name and refuses a name that is already taken by
 * another.
 */
#include "engine/ComponentRegistry.h"

#include <stdexcept>

namespace korv::engine {

void ComponentRegistry::Add(const ComponentType& type) {
    auto [it, inserted] = types_.emplace(type.Name(), &type);
    // Of<T>() returns one static table per class, so registering a class twice passes, while
    // another table of that name throws.
    if (!inserted && it->second != &type)
        throw std::logic_error("Two component types are registered as " + type.Name());
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : types_)
        names.push_back(name);
    return names;
}

void ComponentRegistry::AddHook(std::string name, StateHookFactory factory) {
    // Factories are not compared, so even repeating the same hook registration throws.
    if (!hooks_.emplace(name, std::move(factory)).second)
        throw std::logic_error("Two state hook types are registered as " + name);
}

}  // namespace korv::engine
