/*
 * Supports the descriptions of component types: looks up types by name and methods by name or key,
 * and reports names that do not fit. Lookups return null for an unknown name, while the throwing
 * helpers name the owner and the offending text.
 */
#include "platform/scene/type.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>
#include <fmt/format.h>

namespace qm {

void throwUnknownField(const Node& key, std::string_view owner, const std::vector<std::string_view>& known) {
    throw key.error(fmt::format("{} has no field '{}' (it has: {})", owner, key.text(), fmt::join(known, ", ")));
}

void throwUndescribedField(std::string_view name, std::string_view owner) {
    throw std::logic_error(fmt::format("{} describes no field '{}'", owner, name));
}

std::string className(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free, and returns null on failure; the raw
    // name then stands in.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Keeps what follows the last colon: "qm::Door" gives "Door". Without a colon, rfind gives
    // npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

const Method* TypeInfo::findMethod(std::string_view methodName) const {
    const auto found = std::ranges::find(methods, methodName, &Method::name);
    return found == methods.end() ? nullptr : &*found;
}

const Method* TypeInfo::findMethod(MethodKey key) const {
    const auto found = std::ranges::find(methods, key, &Method::key);
    return found == methods.end() ? nullptr : &*found;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

void TypeRegistry::add(const TypeInfo& type) {
    // emplace leaves an existing entry alone, so adding the same type twice is harmless; only a
    // different TypeInfo under that name throws.
    if (types.emplace(type.name, &type).first->second != &type) {
        throw std::logic_error("two component types are named " + type.name);
    }
}

void checkMessage(Ref<Object> receiver, std::string_view method) {
    if (receiver && !method.empty() && !receiver->understands(method)) {
        throw std::invalid_argument(fmt::format("unknown method '{}' for '{}'", method, receiver->path()));
    }
}

}  // namespace qm
