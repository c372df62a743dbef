#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of enumerators, read from the compiler, for stored keys, reports and scene data. They work for any
// `enum class` with values from 0 to 63.
namespace qm {
namespace detail {

template <auto VALUE>
constexpr std::string_view enumeratorName() {
    // Ends in "VALUE = qm::Kind::Name" for an enumerator, and in "VALUE = (qm::Kind)7" for any other value.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("VALUE = "));
    text = text.substr(0, text.find_first_of(";]"));
    const std::size_t separator = text.find_last_of(":) ");
    return text[separator] == ':' ? text.substr(separator + 1) : std::string_view();
}

template <class E, int... VALUES>
constexpr auto enumeratorNames(std::integer_sequence<int, VALUES...>) {
    return std::array{enumeratorName<static_cast<E>(VALUES)>()...};
}

}  // namespace detail

/// The names by value, empty where a value has none.
template <class E>
inline constexpr auto ENUM_NAMES = detail::enumeratorNames<E>(std::make_integer_sequence<int, 64>());

/// Empty for a value that is no enumerator.
template <class E>
constexpr std::string_view enumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < ENUM_NAMES<E>.size() ? ENUM_NAMES<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> parseEnum(std::string_view name) {
    for (std::size_t index = 0; index < ENUM_NAMES<E>.size() && !name.empty(); ++index) {
        if (ENUM_NAMES<E>[index] == name) return static_cast<E>(index);
    }
    return std::nullopt;
}

}  // namespace qm
