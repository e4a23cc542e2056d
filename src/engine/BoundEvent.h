#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Argument.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/PropertyReader.h"

namespace korv::engine {

/// A handler of a component bound by name in a document, with a fixed argument or none.
struct Binding {
    Handle<Component> target;
    std::string handler;
    std::optional<Argument> argument;
};

/// What a button press, a toggle change or an edit calls: the bindings of its document, then
/// the listeners the code added. Each call runs inside the exception barrier. The event's own
/// value (the toggle's state, the slider's value, the field's text) goes to a binding without a
/// fixed argument whose handler takes one, and to every listener.
class BoundEvent {
public:
    using Listener = std::function<void(const Argument&)>;

    void Invoke(const Argument& value = {}) const;
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void AddBinding(Binding binding) { bindings_.push_back(std::move(binding)); }
    const std::vector<Binding>& Bindings() const { return bindings_; }

private:
    std::vector<Binding> bindings_;
    std::vector<Listener> listeners_;
};

/// In a document an event is a list of bindings:
///   [{"target": "Canvas/Manager", "component": "NPCBaloon", "handler": "ButtonPressed", "argument": 0}]
/// Each is checked when the document loads: the object, its component, the handler and the
/// kind of the argument.
template <>
struct PropertyReader<BoundEvent> {
    static void Read(const Json& value, LoadContext& context, const std::function<void(BoundEvent)>& assign);
    static void Check(const Json& value, DocumentCheck& check);
};

}  // namespace korv::engine
