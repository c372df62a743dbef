#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/core/node.h"
#include "platform/scene/prefab.h"
#include "platform/scene/value.h"

namespace qm {

/// What reading a field needs to know of the scene around it.
class ReadContext {
public:
    using Filter = bool (*)(const Object&);

    /// The object that a reference in data means, among those that `accepts`. Throws when there is none, or several.
    virtual Ref<Object> resolve(const Node& reference, Filter accepts, const std::type_info& wanted) const = 0;

    /// For data that belongs to no scene and so can hold no references.
    static const ReadContext& none();

protected:
    ~ReadContext() = default;
};

/// Leads from the objects and components of a cloned hierarchy to their copies.
class CloneMap {
public:
    void add(const Object& original, Object& copy) { objects[&original] = copy; }
    void add(const Component& original, Component& copy) { components[&original] = copy; }

    /// The copy, or the same target when that lies outside the hierarchy.
    template <class T>
    Ref<T> operator()(Ref<T> original) const {
        if constexpr (std::same_as<T, Object>) {
            const auto copy = objects.find(original.get());
            return copy == objects.end() ? original : copy->second;
        } else {
            const auto copy = components.find(dynamic_cast<const Component*>(original.get()));
            return copy == components.end() ? original : copy->second.template as<T>();
        }
    }

private:
    std::unordered_map<const Object*, Ref<Object>> objects;
    std::unordered_map<const Component*, Ref<Component>> components;
};

/// How a field of type `V` is read from data. A specialisation has
///     static void read(const Node& node, V& value, const ReadContext& context);  // throws node.error(...)
/// and, when `V` can hold references,
///     static void remap(V& value, const CloneMap& copies);
/// A type of the game that is to be the argument of a call by name adds
///     static Value toValue(const V& value);
///     static V fromValue(const Value& value);
template <class V>
struct Codec;

template <class V>
void remapReferences(V& value, const CloneMap& copies) {
    if constexpr (requires { Codec<V>::remap(value, copies); }) Codec<V>::remap(value, copies);
}

/// Reads a value that belongs to no scene.
template <class V>
V readValue(const Node& node) {
    V value{};
    Codec<V>::read(node, value, ReadContext::none());
    return value;
}

/// The codec of a type that one function makes from a node.
template <class V, auto PARSE>
struct ParsedBy {
    static void read(const Node& node, V& value, const ReadContext&) { value = std::invoke(PARSE, node); }
};

namespace detail {
Quat parseRotation(const Node& node);
Rect parseRect(const Node& node);
Prefab parsePrefab(const Node& node);
int parseEnumerator(const Node& node, std::span<const std::string_view> names);
}  // namespace detail

// clang-format off
template <> struct Codec<bool> : ParsedBy<bool, &Node::toBool> {};
template <> struct Codec<int> : ParsedBy<int, &Node::toInt> {};
template <> struct Codec<float> : ParsedBy<float, &Node::toFloat> {};
template <> struct Codec<double> : ParsedBy<double, &Node::toDouble> {};
template <> struct Codec<std::string> : ParsedBy<std::string, &Node::text> {};
template <> struct Codec<Vec2> : ParsedBy<Vec2, &Node::toVec2> {};
template <> struct Codec<Vec3> : ParsedBy<Vec3, &Node::toVec3> {};
template <> struct Codec<Vec4> : ParsedBy<Vec4, &Node::toVec4> {};
template <> struct Codec<Color> : ParsedBy<Color, &Node::toColor> {};
template <> struct Codec<Quat> : ParsedBy<Quat, detail::parseRotation> {};  // [pitch, yaw, roll]
template <> struct Codec<Rect> : ParsedBy<Rect, detail::parseRect> {};      // [x, y, width, height]
template <> struct Codec<Prefab> : ParsedBy<Prefab, detail::parsePrefab> {};
// clang-format on

/// By the enumerator's name.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void read(const Node& node, E& value, const ReadContext&) {
        value = static_cast<E>(detail::parseEnumerator(node, ENUM_NAMES<E>));
    }
};

/// By the name of the object; docs/content.md has the rules.
template <class T>
struct Codec<Ref<T>> {
    static void read(const Node& node, Ref<T>& value, const ReadContext& context) {
        if constexpr (std::same_as<T, Object>) {
            value = context.resolve(node, nullptr, typeid(T));
        } else {
            const auto holdsOne = [](const Object& object) { return static_cast<bool>(object.get<T>()); };
            const Ref<Object> holder = context.resolve(node, holdsOne, typeid(T));
            value = holder ? holder->get<T>() : Ref<T>();
        }
    }
    static void remap(Ref<T>& value, const CloneMap& copies) { value = copies(value); }
};

/// `true`, a number, a text, `[x, y, z]`, or `{object: NAME}`.
template <>
struct Codec<Value> {
    static void read(const Node& node, Value& value, const ReadContext& context);
    static void remap(Value& value, const CloneMap& copies);
};

/// A list; an item that is null keeps its default.
template <class V>
struct Codec<std::vector<V>> {
    static void read(const Node& node, std::vector<V>& values, const ReadContext& context) {
        values.clear();
        for (const Node& item : node.items()) {
            V value{};
            if (item) Codec<V>::read(item, value, context);
            values.push_back(std::move(value));
        }
    }
    static void remap(std::vector<V>& values, const CloneMap& copies) requires(!std::same_as<V, bool>) {
        for (V& value : values) remapReferences(value, copies);
    }
};

template <class V, std::size_t COUNT>
struct Codec<std::array<V, COUNT>> {
    static void read(const Node& node, std::array<V, COUNT>& values, const ReadContext& context) {
        if (node.items().size() != COUNT) throw node.error("expected " + std::to_string(COUNT) + " items");
        for (std::size_t index = 0; index < COUNT; ++index) Codec<V>::read(node.items()[index], values[index], context);
    }
    static void remap(std::array<V, COUNT>& values, const CloneMap& copies) {
        for (V& value : values) remapReferences(value, copies);
    }
};

template <class K, class V, class Order>
struct Codec<std::map<K, V, Order>> {
    static void read(const Node& node, std::map<K, V, Order>& values, const ReadContext& context) {
        for (const auto& [key, value] : node.entries()) Codec<V>::read(value, values[readValue<K>(key)], context);
    }
    static void remap(std::map<K, V, Order>& values, const CloneMap& copies) {
        for (auto& entry : values) remapReferences(entry.second, copies);
    }
};

template <class V>
struct Codec<std::optional<V>> {
    static void read(const Node& node, std::optional<V>& value, const ReadContext& context) {
        if (!value) value = V{};
        Codec<V>::read(node, *value, context);
    }
    static void remap(std::optional<V>& value, const CloneMap& copies) {
        if (value) remapReferences(*value, copies);
    }
};

}  // namespace qm
