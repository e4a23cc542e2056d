#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentType.h"

namespace korv::engine {

class Component;

/// The component types that documents may name. The engine registers its own; each game layer
/// registers its components once at start (explicitly, no static registration).
class ComponentRegistry {
public:
    template <class T>
    void Register() {
        Add(ComponentType::Of<T>());
    }
    void Add(const ComponentType& type);
    const ComponentType* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, const ComponentType*, std::less<>> types_;
};

}  // namespace korv::engine
