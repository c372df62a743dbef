/*
 * Holds one argument of a type known only at run time and converts it to the type its receiver
 * asks for. `as<T>()` starts from a default `T`, and overload resolution on that result picks the
 * `convert` to run. Numbers all pass through `number()`, while texts, vectors, rotations and lists
 * must match the held alternative exactly or end in `mismatch`.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/scene/component.h"

namespace qm {

template <class V>
struct Codec;

/// The argument of a call by name: a message, a button's notice, a remote call.
class Value {
public:
    using List = std::vector<Value>;
    using Content = std::variant<std::monostate, bool, int, float, double, std::string, Vec3, Quat, Ref<Object>,
                                 Ref<Component>, List>;

    Value() = default;
    template <class T>
    requires(!std::same_as<T, Value> && std::constructible_from<Content, T>) Value(T value) : held(std::move(value)) {}
    // The enumeration is held as its number and its name is lost, so `as<std::string>()` on it
    // throws.
    template <class E>
    requires std::is_enum_v<E> Value(E value) : held(static_cast<int>(value)) {}
    Value(Object& object) : held(Ref<Object>(object)) {}

    const Content& content() const { return held; }
    bool empty() const { return std::holds_alternative<std::monostate>(held); }

    /// Numbers convert to each other, an enumeration comes from its number or name, an object stands for its components
    /// and they for it, and nothing gives `T`'s default. Anything else throws.
    template <class T>
    T as() const {
        if constexpr (std::same_as<T, Value>) {
            return *this;
        } else {
            T result{};
            if (!empty()) convert(result);
            return result;
        }
    }

private:
    // Compares before any truncation, so 0.5 gives true.
    void convert(bool& out) const { out = number() != 0; }
    void convert(int& out) const { out = truncateToInt(number()); }
    void convert(float& out) const { out = static_cast<float>(number()); }
    void convert(double& out) const { out = number(); }
    void convert(std::string& out) const { out = exactly<std::string>("a text"); }
    void convert(Vec3& out) const { out = exactly<Vec3>("a vector"); }
    void convert(Quat& out) const { out = exactly<Quat>("a rotation"); }
    void convert(Ref<Object>& out) const;

    template <class T>
    void convert(Ref<T>& out) const {
        if (const auto* component = std::get_if<Ref<Component>>(&held)) out = component->template as<T>();
        // A held component of another type gets here too: `as<Ref<Object>>()` goes to its object,
        // which is then searched for a `T`. A text or a number throws in that call.
        if (const auto object = as<Ref<Object>>(); object && !out) out = object->template get<T>();
    }
    template <class E>
    requires std::is_enum_v<E>
    void convert(E& out) const {
        const auto* name = std::get_if<std::string>(&held);
        // The cast from a number always fills the optional, so only an unknown name reaches
        // `mismatch` below.
        const std::optional<E> parsed = name ? parseEnum<E>(*name) : static_cast<E>(as<int>());
        if (!parsed) mismatch("the name of an enumerator");
        out = *parsed;
    }
    // The default argument removes this overload for types whose codec has no `fromValue`.
    template <class T, auto FROM_VALUE = &Codec<T>::fromValue>
    void convert(T& out) const {
        out = FROM_VALUE(*this);
    }
    template <class T>
    void convert(std::vector<T>& out) const {
        for (const Value& item : exactly<List>("a list")) out.push_back(item.as<T>());
    }

    template <class T>
    const T& exactly(std::string_view expected) const {
        // The result refers into `held`, so it lasts only as long as this value keeps its content.
        if (!std::holds_alternative<T>(held)) mismatch(expected);
        return std::get<T>(held);
    }
    double number() const;
    [[noreturn]] static void mismatch(std::string_view expected);

    Content held;
};

}  // namespace qm
