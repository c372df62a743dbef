/*
 * Reads, checks and runs the method calls that data wires to a widget. The codec builds each call
 * with `readCall`, and `remap` later points receivers and arguments at their copies. Methods and
 * fields are kept as names and looked up at each run. `run` passes over a method that no component
 * has, so `validate` is the place where a wrong name shows.
 */
#include "platform/widgets/calls.h"

#include <fmt/format.h>

#include "platform/scene/type.h"

namespace qm {

void Calls::set(Ref<Object> receiver, std::string method) {
    calls = {{receiver, std::move(method), {}}};
}

void Calls::run() const {
    // A copy, since a receiver may rewire this very notice.
    for (const Call& call : std::vector(calls)) {
        if (!call.receiver) continue;
        std::vector<Value> arguments;
        // Read per call and not ahead of the loop, so each call sees the fields as the calls
        // before it left them.
        for (const Argument& argument : call.arguments) arguments.push_back(argument.current());
        // Every component that has the method is called, not just the first.
        for (const Ref<Component>& component : call.receiver->getAll()) {
            const Method* method = component->type().findMethod(call.method);
            if (method) component->guarded([&] { method->call(*component, arguments); });
        }
    }
}

void Calls::validate() const {
    for (const Call& call : calls) {
        checkMessage(call.receiver, call.method);
        // The value is dropped; reading it is the test, as it throws when no component can supply
        // the field.
        for (const Argument& argument : call.arguments) argument.current();
    }
}

Value Calls::Argument::current() const {
    if (field.empty()) return value;
    const auto holder = value.as<Ref<Object>>();
    // A holder that is gone gives an empty value, not the error below.
    if (!holder) return {};
    for (const Ref<Component>& component : holder->getAll()) {
        for (const auto& described : component->type().fields) {
            if (described->name != field) continue;
            // A field of the right name that yields no value lets the search go on.
            if (const std::optional<Value> found = described->value(*component)) return *found;
        }
    }
    throw std::invalid_argument(fmt::format("'{}' has no field '{}' that can be an argument", holder->path(), field));
}

Calls::Call Calls::readCall(const Node& node, const ReadContext& context) {
    if (node.isMap()) node.allowKeys({"call", "args"});
    const Node& target = node.isMap() ? node.at("call") : node;
    // The last dot splits, so the receiver may hold dots itself: "A.b.play" gives "A.b" and
    // "play". With the dot in front, as in ".play", the receiver becomes ".".
    const std::size_t dot = target.text().rfind('.');
    if (dot == std::string::npos) throw target.error("expected Receiver.method");

    Call call;
    const std::string receiver = dot == 0 ? "." : target.text().substr(0, dot);
    call.receiver = context.resolve(target.withText(receiver), nullptr, typeid(Object));
    call.method = target.text().substr(dot + 1);
    if (!node.isMap()) return call;

    for (const Node& item : node["args"].items()) {
        Argument& argument = call.arguments.emplace_back();
        if (item.isMap() && item.has("field")) {
            item.allowKeys({"object", "field"});
            argument = {context.resolve(item.at("object"), nullptr, typeid(Object)), item["field"].text()};
        } else {
            Codec<Value>::read(item, argument.value, context);
        }
    }
    return call;
}

void Codec<Calls>::read(const Node& node, Calls& value, const ReadContext& context) {
    value.clear();
    for (const Node& item : node.isList() ? node.items() : std::span(&node, 1)) {
        value.calls.push_back(Calls::readCall(item, context));
    }
}

void Codec<Calls>::remap(Calls& value, const CloneMap& copies) {
    for (Calls::Call& call : value.calls) {
        call.receiver = copies(call.receiver);
        for (Calls::Argument& argument : call.arguments) remapReferences(argument.value, copies);
    }
}

}  // namespace qm
