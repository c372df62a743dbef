#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as the game stores them and as the backend sends them. None of this depends on the locale.
namespace qm {

/// A decimal integer in range, with optional white space and sign.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseLong(std::string_view text);
/// Also accepts a trailing sign, parentheses for a negative value, thousands commas, "$" and an exponent.
std::optional<float> parseFloat(std::string_view text);

/// At most 7 significant digits: "0.5", "120", "2.5E+07".
std::string floatText(float value);

}  // namespace qm
