#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Argument.h"
#include "engine/Json.h"
#include "engine/PropertyReader.h"

namespace korv::engine {

class Component;

/// A handler reachable by name: messages, delayed calls, button bindings and animation events
/// all arrive here.
struct HandlerSpec {
    ArgumentKind kind = ArgumentKind::None;
    std::function<void(Component&, const Argument&)> call;
    /// For an enumeration argument: whether a text names a member, checked when a document loads.
    std::function<bool(const std::string&)> acceptsText;
};

/// A scene object that a component's code finds by name at run time.
///
/// The pattern for every component: keep each looked-up name as a constant of the class, use that
/// constant in the code, and declare it once in the class's `Describe` with `FindsInScene` (found
/// anywhere in the scene, SceneGraph::Find) or `FindsChild` (under the component's own object,
/// GameObject::Find). A document placing the component without the object then fails its load
/// check, naming both, instead of the lookup quietly finding nothing. Only objects that documents
/// hold are declared; objects the code makes at run time are not.
struct SceneLookup {
    enum class Where { Scene, Owner };
    Where where = Where::Scene;
    std::string path;
};

struct PropertySpec {
    std::function<void(Component&, const Json&, LoadContext&)> apply;
    std::function<void(const Json&, DocumentCheck&)> check;
};

/// The per-type table of a component class: its name, how to make one, its handlers by name and
/// the properties a document may set. Built once per class from the class's `Describe`.
class ComponentType {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    ComponentType(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    /// The table of class T, built on first use from T::TYPE_NAME and T::Describe(TypeBuilder&).
    template <class T>
    static const ComponentType& Of();

    const std::string& Name() const { return name_; }
    std::unique_ptr<Component> Create() const;
    const HandlerSpec* FindHandler(std::string_view name) const;
    const PropertySpec* FindProperty(std::string_view name) const;
    std::vector<std::string> HandlerNames() const;

    void AddHandler(std::string name, HandlerSpec spec);
    void AddProperty(std::string name, PropertySpec spec);
    const std::vector<SceneLookup>& Lookups() const { return lookups_; }
    void AddLookup(SceneLookup lookup) { lookups_.push_back(std::move(lookup)); }

    /// Whether a component of this type is a T. Every component of one type is the same class, so
    /// the answer is asked of the language once per T and kept: lookups by type run every frame.
    template <class T>
    bool Is(const Component& component) const;

    /// Whether the class's Update (LateUpdate) may do anything: yes until one of its components
    /// reaches the base class's empty one, so the frame stops calling it.
    bool MayUpdate() const { return mayUpdate_; }
    bool MayLateUpdate() const { return mayLateUpdate_; }
    void LeavesUpdateEmpty() const { mayUpdate_ = false; }
    void LeavesLateUpdateEmpty() const { mayLateUpdate_ = false; }

private:
    std::string name_;
    Factory factory_;
    std::map<std::string, HandlerSpec, std::less<>> handlers_;
    std::map<std::string, PropertySpec, std::less<>> properties_;
    std::vector<SceneLookup> lookups_;
    // By kind number: unknown, no or yes. Filled as the scene asks, on the one thread that runs it.
    mutable std::vector<std::int8_t> kindAnswers_;
    mutable bool mayUpdate_ = true;
    mutable bool mayLateUpdate_ = true;
};

namespace detail {

/// The next free kind number; kinds are numbered as they are first asked about.
std::size_t NextKindNumber();

/// One small number per class, so that a type's answers are looked up by index.
template <class T>
std::size_t KindNumber() {
    static const std::size_t number = NextKindNumber();
    return number;
}

template <class A>
constexpr ArgumentKind KindFor() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, int>)
        return ArgumentKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgumentKind::Float;
    else if constexpr (std::is_same_v<D, bool>)
        return ArgumentKind::Bool;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgumentKind::Text;
    else
        static_assert(sizeof(A) == 0, "a handler takes no argument, or one int, float, bool or std::string");
}

/// Takes the argument a handler asked for; an int also serves a float handler.
template <class A>
std::decay_t<A> ArgumentAs(const Argument& argument, std::string_view handler) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, float>)
        if (auto* i = std::get_if<int>(&argument))
            return static_cast<float>(*i);
    if (auto* value = std::get_if<D>(&argument))
        return *value;
    throw std::invalid_argument("Handler " + std::string(handler) + " takes " +
                                ArgumentKindName(KindFor<A>()) + ", was given " + ArgumentToString(argument));
}

}  // namespace detail

/// Fills a ComponentType from a class's `static void Describe(TypeBuilder& type)`.
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    template <class C>
    TypeBuilder& Handler(std::string name, void (C::*method)()) {
        type_.AddHandler(name, {ArgumentKind::None,
                                [method](Component& c, const Argument&) { (static_cast<C&>(c).*method)(); }});
        return *this;
    }

    template <class C, class A>
    TypeBuilder& Handler(std::string name, void (C::*method)(A)) {
        type_.AddHandler(name, {detail::KindFor<A>(), [method, name](Component& c, const Argument& argument) {
                                    (static_cast<C&>(c).*method)(detail::ArgumentAs<A>(argument, name));
                                }});
        return *this;
    }

    /// A handler whose argument is an enumeration member given by name in documents.
    template <class C, class E>
    TypeBuilder& EnumHandler(std::string name, void (C::*method)(E),
                             std::optional<E> (*parse)(std::string_view)) {
        HandlerSpec spec{ArgumentKind::Text, [method, parse, name](Component& c, const Argument& argument) {
                             auto text = detail::ArgumentAs<std::string>(argument, name);
                             auto value = parse(text);
                             if (!value)
                                 throw std::invalid_argument("Handler " + name + " cannot take " + text);
                             (static_cast<C&>(c).*method)(*value);
                         }};
        spec.acceptsText = [parse](const std::string& text) { return parse(text).has_value(); };
        type_.AddHandler(name, std::move(spec));
        return *this;
    }

    template <class C, class T>
    TypeBuilder& Property(std::string name, void (C::*setter)(T)) {
        using V = std::decay_t<T>;
        type_.AddProperty(name, {[setter](Component& c, const Json& value, LoadContext& context) {
                                     PropertyReader<V>::Read(value, context, [&c, setter](V v) {
                                         (static_cast<C&>(c).*setter)(std::move(v));
                                     });
                                 },
                                 CheckFor<V>()});
        return *this;
    }

    template <class C, class V>
    TypeBuilder& Property(std::string name, V C::*field) {
        type_.AddProperty(name, {[field](Component& c, const Json& value, LoadContext& context) {
                                     PropertyReader<V>::Read(value, context, [&c, field](V v) {
                                         static_cast<C&>(c).*field = std::move(v);
                                     });
                                 },
                                 CheckFor<V>()});
        return *this;
    }

    /// A name or "A/B" path the code finds anywhere in the scene (see SceneLookup).
    TypeBuilder& FindsInScene(std::string path) {
        type_.AddLookup({SceneLookup::Where::Scene, std::move(path)});
        return *this;
    }

    /// A child path the code finds under the component's own object (see SceneLookup).
    TypeBuilder& FindsChild(std::string path) {
        type_.AddLookup({SceneLookup::Where::Owner, std::move(path)});
        return *this;
    }

private:
    template <class V>
    static std::function<void(const Json&, DocumentCheck&)> CheckFor() {
        if constexpr (requires(const Json& j, DocumentCheck& d) { PropertyReader<V>::Check(j, d); })
            return [](const Json& value, DocumentCheck& check) { PropertyReader<V>::Check(value, check); };
        else
            return {};
    }

    ComponentType& type_;
};

template <class T>
const ComponentType& ComponentType::Of() {
    static_assert(std::is_base_of_v<Component, T>);
    static const ComponentType type = [] {
        ComponentType t(std::string(T::TYPE_NAME), [] { return std::unique_ptr<Component>(new T()); });
        TypeBuilder builder(t);
        if constexpr (requires(TypeBuilder & b) { T::Describe(b); })
            T::Describe(builder);
        return t;
    }();
    return type;
}

}  // namespace korv::engine
