#include "engine/ComponentType.h"

#include <atomic>

#include "engine/Component.h"

namespace korv::engine {

std::unique_ptr<Component> ComponentType::Create() const {
    return factory_();
}

const HandlerSpec* ComponentType::FindHandler(std::string_view name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

const PropertySpec* ComponentType::FindProperty(std::string_view name) const {
    auto it = properties_.find(name);
    return it == properties_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentType::HandlerNames() const {
    std::vector<std::string> names;
    for (const auto& [name, spec] : handlers_)
        names.push_back(name);
    return names;
}

// A subclass that describes its base first may replace a handler or property of the same name.
void ComponentType::AddHandler(std::string name, HandlerSpec spec) {
    handlers_.insert_or_assign(std::move(name), std::move(spec));
}

void ComponentType::AddProperty(std::string name, PropertySpec spec) {
    properties_.insert_or_assign(std::move(name), std::move(spec));
}

std::size_t detail::NextKindNumber() {
    // Two classes first asked about on two threads still get two numbers.
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace korv::engine
