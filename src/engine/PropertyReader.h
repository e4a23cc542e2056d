#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Json.h"

namespace korv::engine {

class AnimatorController;
class ComponentType;
class Engine;
class GameObject;

/// What a property sees while a document is made into objects.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// The object at this path from the document's root object (a scene's paths start at one of
    /// its root objects); null when there is none.
    virtual GameObject* ResolveObject(std::string_view path) = 0;
    /// Runs once every object of the document exists, before any of them wakes.
    virtual void AfterTree(std::function<void()> step) = 0;
    virtual Engine& GetEngine() = 0;
    /// Raises a DocumentError naming the document, the object, the component and the property.
    [[noreturn]] virtual void Fail(const std::string& message) = 0;
};

/// What a property's load-time check sees: the document's tree without making any object.
class DocumentCheck {
public:
    virtual ~DocumentCheck() = default;
    virtual bool HasObject(std::string_view path) const = 0;
    /// The component types on the object at this path, empty for no object.
    virtual std::vector<const ComponentType*> ComponentsAt(std::string_view path) const = 0;
    virtual const AnimatorController* FindController(std::string_view name) const = 0;
    virtual const ComponentType* FindType(std::string_view name) const = 0;
    /// The path of the object whose property is being checked.
    virtual const std::string& CurrentPath() const = 0;
    /// A path below the current object ("" is the object itself).
    std::string PathBelow(std::string_view relative) const {
        if (relative.empty())
            return CurrentPath();
        return CurrentPath().empty() ? std::string(relative) : CurrentPath() + "/" + std::string(relative);
    }
    /// Records an error; the document fails to load with all its errors listed.
    virtual void Error(const std::string& message) = 0;
};

/// How a document value becomes a property value. Specialised per type; a type without a
/// reader cannot be a property.
template <class T, class Enable = void>
struct PropertyReader;

template <class T>
struct PropertyReader<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_same_v<T, std::string>>> {
    static void Read(const Json& value, LoadContext& context, const std::function<void(T)>& assign) {
        bool fits = std::is_same_v<T, std::string> ? value.is_string()
                    : std::is_same_v<T, bool>      ? value.is_boolean()
                                                   : value.is_number();
        if (!fits)
            context.Fail("wrong kind of value " + value.dump());
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // A number the property's type cannot hold is refused, not cut.
            const double number = value.get<double>();
            if (!(number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                  number <= static_cast<double>(std::numeric_limits<T>::max())))
                context.Fail("the number " + value.dump() + " is out of range");
        }
        assign(value.get<T>());
    }
};

template <>
struct PropertyReader<Vec2> {
    static void Read(const Json& value, LoadContext& context, const std::function<void(Vec2)>& assign) {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            context.Fail("expected [x, y], found " + value.dump());
        assign({value[0].get<float>(), value[1].get<float>()});
    }
};

template <>
struct PropertyReader<Color> {
    static void Read(const Json& value, LoadContext& context, const std::function<void(Color)>& assign) {
        auto color = value.is_string() ? Color::Parse(value.get<std::string>()) : std::nullopt;
        if (!color)
            context.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + value.dump());
        assign(*color);
    }
};

template <class T>
struct PropertyReader<std::vector<T>> {
    static void Read(const Json& value, LoadContext& context,
                     const std::function<void(std::vector<T>)>& assign) {
        if (!value.is_array())
            context.Fail("expected a list, found " + value.dump());
        // Items may resolve late (references), so the list is handed over once the tree exists.
        auto items = std::make_shared<std::vector<T>>(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
            PropertyReader<T>::Read(value[i], context, [items, i](T item) { (*items)[i] = std::move(item); });
        context.AfterTree([items, assign] { assign(*items); });
    }
    static void Check(const Json& value, DocumentCheck& check) {
        if constexpr (requires(const Json& j, DocumentCheck& d) { PropertyReader<T>::Check(j, d); })
            if (value.is_array())
                for (const auto& item : value)
                    PropertyReader<T>::Check(item, check);
    }
};

}  // namespace korv::engine
