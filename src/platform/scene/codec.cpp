/*
 * Turns nodes of authored data into values where one call on the node is not enough: rotations,
 * rectangles, prefab names, enumerators and the many-kinded `Value`. References are looked up
 * through the context that the caller passes; the one for data outside any scene refuses them all.
 * After a cloning, `remap` leads the references inside a `Value` to the copies.
 */
#include "platform/scene/codec.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "platform/scene/runtime.h"

namespace qm {
namespace {

class NoScene final : public ReadContext {
    Ref<Object> resolve(const Node& reference, Filter, const std::type_info&) const override {
        throw reference.error("there are no objects to refer to here");
    }
};

template <class Number>
std::optional<Number> wholeTextAs(const std::string& text) {
    Number number{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Leftover characters and overflow both give nothing: "12.5" read as an int stops at the dot
    // and is refused.
    return problem == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

const ReadContext& ReadContext::none() {
    static const NoScene context;
    return context;
}

Quat detail::parseRotation(const Node& node) {
    return fromEuler(node.toVec3());
}

Rect detail::parseRect(const Node& node) {
    const Vec4 numbers = node.toVec4();
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Prefab detail::parsePrefab(const Node& node) {
    if (!runtime().library().findPrefab(node.text())) throw node.error(fmt::format("unknown prefab '{}'", node.text()));
    return {node.text()};
}

int detail::parseEnumerator(const Node& node, std::span<const std::string_view> names) {
    // The position in `names` is the enumerator's value, so an empty name marks a gap: with {"a",
    // "", "b"}, "b" gives 2, and an empty text is refused although it matches.
    const auto found = std::ranges::find(names, node.text());
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());

    std::vector<std::string_view> known(names.begin(), names.end());
    std::erase(known, "");
    throw node.error(fmt::format("unknown value '{}' (known: {})", node.text(), fmt::join(known, ", ")));
}

void Codec<Value>::read(const Node& node, Value& value, const ReadContext& context) {
    if (node.isMap()) {
        node.allowKeys({"object"});
        value = context.resolve(node.at("object"), nullptr, typeid(Object));
    } else if (node.isList()) {
        value = node.toVec3();
    } else if (node.text() == "true" || node.text() == "false") {
        // The order of these tests decides the type: "3" becomes an int, "3.0" a float, and
        // "3000000000", too large for a 32-bit int, falls through to float.
        value = node.toBool();
    } else if (const auto whole = wholeTextAs<int>(node.text())) {
        value = *whole;
    } else if (const auto number = wholeTextAs<float>(node.text())) {
        value = *number;
    } else {
        value = node.text();
    }
}

void Codec<Value>::remap(Value& value, const CloneMap& copies) {
    if (const auto* object = std::get_if<Ref<Object>>(&value.content())) {
        value = copies(*object);
    } else if (const auto* component = std::get_if<Ref<Component>>(&value.content())) {
        value = copies(*component);
    }
}

}  // namespace qm
