/*
 * Calls the handlers and listeners attached to an event, and builds or checks the bindings from a
 * document. Reading takes two steps: the list is walked at once, while targets are looked up in
 * callbacks given to AfterTree, which fill one shared event before it is assigned. Check looks for
 * the same objects and components without making an event, and also tests that the handler exists
 * and takes the argument, which Read does not.
 */
#include "engine/BoundEvent.h"

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/ExceptionBarrier.h"
#include "engine/GameObject.h"

namespace korv::engine {

void BoundEvent::Invoke(const Argument& value) const {
    // Copies: a handler may rebind the event it was called from.
    auto bindings = bindings_;
    auto listeners = listeners_;
    for (const Binding& binding : bindings) {
        Component* target = binding.target.Get();
        if (!target) {
            EngineLog::Error("The target of the binding " + binding.handler + " is gone");
            continue;
        }
        const HandlerSpec* spec = target->Type().FindHandler(binding.handler);
        bool wantsValue = spec && spec->kind != ArgumentKind::None;
        // A binding's own argument comes before the event's value. Without one, the value goes
        // only to a handler that takes an argument; a handler that takes none, or is unknown, gets
        // an empty Argument.
        target->Call(binding.handler, binding.argument ? *binding.argument : wantsValue ? value : Argument{});
    }
    for (const Listener& listener : listeners)
        ExceptionBarrier::Run("an event listener", [&] { listener(value); });
}

namespace {

// A missing key or a value that is not text gives an empty string instead of an exception, so
// Check can report a bad binding and go on.
std::string Text(const Json& binding, const char* key) {
    return binding.contains(key) && binding[key].is_string() ? binding[key].get<std::string>()
                                                             : std::string();
}

bool Accepts(const HandlerSpec& spec, const Argument& argument) {
    ArgumentKind kind = KindOf(argument);
    if (spec.kind == kind)
        return kind != ArgumentKind::Text || !spec.acceptsText ||
               spec.acceptsText(std::get<std::string>(argument));
    // JSON 1 is read as an int, so a float handler has to accept it. The reverse fails: 1.0 is
    // refused for an int handler.
    return spec.kind == ArgumentKind::Float && kind == ArgumentKind::Int;
}

}  // namespace

void PropertyReader<BoundEvent>::Read(const Json& value, LoadContext& context,
                                      const std::function<void(BoundEvent)>& assign) {
    if (!value.is_array())
        context.Fail("expected a list of bindings, found " + value.dump());
    auto event = std::make_shared<BoundEvent>();
    for (const Json& node : value) {
        // A written null differs from no argument: it is stored as an empty Argument, and Invoke
        // passes that instead of the event's value.
        std::optional<Argument> argument;
        if (node.contains("argument"))
            argument = ArgumentFromJson(node["argument"]);
        // The callback may run after this loop, so it copies node and argument and shares
        // ownership of event; context is held by reference and must outlive it.
        context.AfterTree([node, argument, event, &context] {
            GameObject* object = context.ResolveObject(Text(node, "target"));
            const ComponentType* type = context.GetEngine().Registry().Find(Text(node, "component"));
            if (!object || !type)
                context.Fail("binding " + node.dump() + " names no object or component type");
            std::string handler = Text(node, "handler");
            Component* target = nullptr;
            // The first component of exactly this type wins.
            for (const auto& c : object->Components())
                if (&c->Type() == type && !target)
                    target = c.get();
            if (!target)
                context.Fail("no " + type->Name() + " on " + object->Path() + " for binding " + handler);
            event->AddBinding({target, handler, argument});
        });
    }
    // Assigning copies the event, so this callback is registered after those that add bindings;
    // one added later would not reach the copy.
    context.AfterTree([event, assign] { assign(*event); });
}

void PropertyReader<BoundEvent>::Check(const Json& value, DocumentCheck& check) {
    if (!value.is_array())
        return check.Error("expected a list of bindings, found " + value.dump());
    for (const Json& node : value) {
        std::string where = "binding " + node.dump() + ": ";
        std::string target = Text(node, "target"), component = Text(node, "component"),
                    handler = Text(node, "handler");
        if (!check.HasObject(target)) {
            check.Error(where + "no object at \"" + target + "\"");
            continue;
        }
        const ComponentType* type = check.FindType(component);
        bool onTarget = false;
        for (const ComponentType* t : check.ComponentsAt(target))
            onTarget = onTarget || t == type;
        if (!type || !onTarget) {
            check.Error(where + "no component " + component + " on \"" + target + "\"");
            continue;
        }
        const HandlerSpec* spec = type->FindHandler(handler);
        if (!spec) {
            check.Error(where + component + " has no handler " + handler);
            continue;
        }
        if (!node.contains("argument"))
            continue;  // the event's own value, or none
        // A list or an object has no Argument form; the exception becomes an error of this binding
        // and the check goes on.
        try {
            Argument argument = ArgumentFromJson(node["argument"]);
            if (!Accepts(*spec, argument))
                check.Error(where + handler + " takes " + ArgumentKindName(spec->kind) + ", not " +
                            ArgumentToString(argument));
        } catch (const std::invalid_argument& e) {
            check.Error(where + e.what());
        }
    }
}

}  // namespace korv::engine
