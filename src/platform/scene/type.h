#pragma once

#include <algorithm>
#include <functional>
#include <span>

#include "platform/scene/codec.h"

namespace qm {

/// An authored member of an `Owner`: of some component, or of a record.
template <class Owner>
class Field {
public:
    explicit Field(std::string_view name) : name(name) {}
    virtual ~Field() = default;

    virtual void read(Owner& owner, const Node& node, const ReadContext& context) const = 0;
    virtual void copy(Owner& to, const Owner& from) const = 0;
    virtual void remap(Owner& owner, const CloneMap& copies) const = 0;
    /// What it holds now, when that can be the argument of a call by name.
    virtual std::optional<Value> value(Owner& owner) const = 0;

    const std::string_view name;
};

template <class Owner, class Class, class V>
class MemberField final : public Field<Owner> {
public:
    MemberField(std::string_view name, V Class::*member) : Field<Owner>(name), member(member) {}

    void read(Owner& owner, const Node& node, const ReadContext& context) const override {
        Codec<V>::read(node, of(owner), context);
    }
    void copy(Owner& to, const Owner& from) const override { of(to) = static_cast<const Class&>(from).*member; }
    void remap(Owner& owner, const CloneMap& copies) const override { remapReferences(of(owner), copies); }
    std::optional<Value> value(Owner& owner) const override {
        if constexpr (requires { Codec<V>::toValue(of(owner)); }) {
            return Codec<V>::toValue(of(owner));
        } else if constexpr (std::constructible_from<Value, V>) {
            return Value(of(owner));
        } else {
            return std::nullopt;
        }
    }

private:
    V& of(Owner& owner) const { return static_cast<Class&>(owner).*member; }

    V Class::*member;
};

[[noreturn]] void throwUnknownField(const Node& key, std::string_view owner,
                                    const std::vector<std::string_view>& known);

/// A class's name without its namespaces.
std::string className(const std::type_info& type);

/// The fields of one type, in the order of their description.
template <class Owner>
struct FieldList : std::vector<std::unique_ptr<Field<Owner>>> {
    /// A value that is null leaves the field as it is.
    void read(Owner& owner, const Node::Entry& entry, const ReadContext& context) const {
        for (const auto& field : *this) {
            if (field->name != entry.key.text()) continue;
            if (entry.value) field->read(owner, entry.value, context);
            return;
        }
        std::vector<std::string_view> known;
        for (const auto& field : *this) known.push_back(field->name);
        throwUnknownField(entry.key, className(typeid(owner)), known);
    }
};

/// A method that can be called by name. Arguments beyond its parameters are dropped, and missing ones are defaults.
struct Method {
    std::string_view name;
    MethodKey key;
    int parameterCount = 0;
    bool remote = false;
    std::function<void(Component&, std::span<const Value>)> call;
};

/// What the runtime knows of a component type. It drives loading, cloning, messages, remote calls and validation.
struct TypeInfo {
    using Expand = void (*)(Object& object, const Node& fields);

    const Method* findMethod(std::string_view methodName) const;
    const Method* findMethod(MethodKey key) const;

    std::string name;
    std::unique_ptr<Component> (*make)() = nullptr;
    FieldList<Component> fields;
    std::vector<Method> methods;
    Expand expand = nullptr;
    int stepOrder = 0;
    /// A number of its own among all the types described in this process, for tables by type. It counts from 0 across
    /// every registry: a second engine's types carry on after the first's, and one class has a serial in each.
    std::size_t serial = nextSerial++;

private:
    static inline std::size_t nextSerial = 0;
};

/// What `T::describe` lists a component type's authored fields and callable methods in. Names must be literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Gives the type another name in data than that of its class.
    Type& named(std::string name) {
        info.name = std::move(name);
        return *this;
    }

    /// Takes over the description of a base class.
    template <class Base>
    Type& inherit() {
        Type<Base> base(info);
        Base::describe(base);
        return *this;
    }

    /// Data may give the first field without its name: `Model: vase`.
    template <class Class, class V>
    Type& field(std::string_view name, V Class::*member) {
        static_assert(std::derived_from<T, Class>);
        info.fields.emplace_back(new MemberField<Component, Class, V>(name, member));
        return *this;
    }

    /// Its parameters are of the types that `Value::as` gives.
    template <class Class, class Result, class... Parameters>
    Type& method(std::string_view name, Result (Class::*member)(Parameters...)) {
        static_assert(std::derived_from<T, Class>);
        const auto call = [member](Component& component, std::span<const Value> arguments) {
            callWith(static_cast<T&>(component), member, arguments, std::index_sequence_for<Parameters...>());
        };
        info.methods.push_back({name, member, sizeof...(Parameters), false, call});
        return *this;
    }

    /// A method that other players may call too.
    template <class Member>
    Type& remote(std::string_view name, Member member) {
        method(name, member);
        info.methods.back().remote = true;
        return *this;
    }

    /// Steps run by ascending order, and within one order as the components started. The default is 0.
    Type& stepOrder(int order) {
        info.stepOrder = order;
        return *this;
    }

    /// For a type that brings objects and components of its own, as a model brings its bones. `expand` adds them while
    /// data is loaded, before any field is read, so that data can refer to them and `set` things on them.
    Type& expands(TypeInfo::Expand expand) {
        info.expand = expand;
        return *this;
    }

private:
    template <class Class, class Result, class... Parameters, std::size_t... INDEX>
    static void callWith(T& target, Result (Class::*member)(Parameters...),
                         [[maybe_unused]] std::span<const Value> arguments, std::index_sequence<INDEX...>) {
        (target.*member)(
            (INDEX < arguments.size() ? arguments[INDEX] : Value()).template as<std::remove_cvref_t<Parameters>>()...);
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& typeOf() {
    static const TypeInfo info = [] {
        TypeInfo described{className(typeid(T)), [] { return std::unique_ptr<Component>(new T()); }};
        // A class that only inherits `describe` fails to compile here: give it its own, which calls `inherit`.
        if constexpr (requires { &T::describe; }) {
            Type<T> type(described);
            T::describe(type);
        }
        return described;
    }();
    return info;
}

/// Copies the fields that the description of `T` lists, those of its bases too, from one component to another.
template <class T>
void copyFields(T& to, const T& from) {
    for (const auto& field : typeOf<T>().fields) field->copy(to, from);
}

[[noreturn]] void throwUndescribedField(std::string_view name, std::string_view owner);

/// Copies only the fields of that name. A name that the description lacks throws.
template <class T>
void copyFields(T& to, const T& from, std::span<const std::string_view> names) {
    const FieldList<Component>& fields = typeOf<T>().fields;
    for (const std::string_view name : names) {
        const auto found = std::ranges::find(fields, name, [](const auto& field) { return field->name; });
        if (found == fields.end()) throwUndescribedField(name, typeOf<T>().name);
        (*found)->copy(to, from);
    }
}

/// What `R::describe` lists the fields of a plain record in, so that it can be the type of a field.
template <class R>
class Record {
public:
    /// Data may give the first field alone, without its name.
    template <class Class, class V>
    Record& field(std::string_view name, V Class::*member) {
        fields.emplace_back(new MemberField<R, Class, V>(name, member));
        return *this;
    }

    FieldList<R> fields;
};

template <class R>
requires requires(Record<R>& record) {
    R::describe(record);
}
struct Codec<R> {
    static void read(const Node& node, R& value, const ReadContext& context) {
        if (!node.isMap()) return fields().at(0)->read(value, node, context);
        for (const Node::Entry& entry : node.entries()) fields().read(value, entry, context);
    }
    static void remap(R& value, const CloneMap& copies) {
        for (const auto& field : fields()) field->remap(value, copies);
    }

private:
    static const FieldList<R>& fields() {
        static const Record<R> record = [] {
            Record<R> described;
            R::describe(described);
            return described;
        }();
        return record.fields;
    }
};

/// The component types that data may name.
class TypeRegistry {
public:
    template <class... T>
    void add() {
        (add(typeOf<T>()), ...);
    }
    const TypeInfo* find(std::string_view name) const;

private:
    void add(const TypeInfo& type);

    std::map<std::string, const TypeInfo*, std::less<>> types;
};

/// For `Component::validate`: throws when a receiver and a method are both given and it has no such method.
void checkMessage(Ref<Object> receiver, std::string_view method);

}  // namespace qm
