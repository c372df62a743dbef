/*
 * Holds the larger conversions of `Value`: numbers of four types meet in `double`, and a misfit
 * ends in `std::invalid_argument`.
 */
#include "platform/scene/value.h"

#include <stdexcept>

namespace qm {

void Value::convert(Ref<Object>& out) const {
    if (const auto* component = std::get_if<Ref<Component>>(&held)) {
        // An empty component reference leaves `out` untouched, so `as()` returns an empty object
        // reference.
        if (*component) out = (*component)->object();
    } else {
        out = exactly<Ref<Object>>("an object");
    }
}

double Value::number() const {
    if (const auto* flag = std::get_if<bool>(&held)) return *flag;
    if (const auto* whole = std::get_if<int>(&held)) return *whole;
    if (const auto* single = std::get_if<float>(&held)) return *single;
    return exactly<double>("a number");
}

void Value::mismatch(std::string_view expected) {
    throw std::invalid_argument("the argument is not " + std::string(expected));
}

}  // namespace qm
