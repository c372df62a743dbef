#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/number_text.h"

namespace qm {

/// A remote setting's text as its type. A switch is an integer, and on only when that is 1.
template <class T>
std::optional<T> parseSetting(const std::string& text) {
    if constexpr (std::same_as<T, std::string>) return text;
    if constexpr (std::same_as<T, int>) return parseInt(text);
    if constexpr (std::same_as<T, float>) return parseFloat(text);
    if constexpr (std::same_as<T, bool>) {
        const std::optional<int> number = parseInt(text);
        return number ? std::optional(*number == 1) : std::nullopt;
    }
}

/// The parts between commas, without the empty ones.
inline std::vector<std::string> splitAtCommas(const std::string& list) {
    std::vector<std::string> parts;
    for (std::size_t start = 0, end = 0; start < list.size(); start = end + 1) {
        end = std::min(list.find(',', start), list.size());
        if (end > start) parts.push_back(list.substr(start, end - start));
    }
    return parts;
}

}  // namespace qm
