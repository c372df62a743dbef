/*
 * Parses numbers strictly: the text is trimmed, its signs and marks are taken off, and
 * std::from_chars must then consume all that is left. Failure of any kind, overflow included,
 * gives an empty optional instead of a partial value. Integers and floats share the last step, but
 * only floats accept money-style marks.
 */
#include "state/number_text.h"

#include <charconv>

#include <fmt/format.h>

namespace qm {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(SPACE);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

/// Takes `mark` off whichever end of the text has it.
bool takeMark(std::string_view& text, char mark) {
    if (text.starts_with(mark)) {
        text = trimmed(text.substr(1));
    } else if (text.ends_with(mark)) {
        text = trimmed(text.substr(0, text.size() - 1));
    } else {
        return false;
    }
    return true;
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Without the check of `end`, "12abc" would pass as 12.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class T>
std::optional<T> parseInteger(std::string_view text) {
    text = trimmed(text);
    // std::from_chars takes a minus but no plus. "+-5" keeps its plus so that it fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return parseWhole<T>(text);
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
    return parseInteger<int>(text);
}

std::optional<std::int64_t> parseLong(std::string_view text) {
    return parseInteger<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    text = trimmed(text);
    // Traced for "$(1,234.5)": the "$" goes first, the parentheses make it negative, and "1,234.5"
    // becomes 1234.5, so the result is -1234.5.
    const bool currencyOutside = takeMark(text, '$');
    bool negative = text.starts_with('(') && text.ends_with(')');
    if (negative) {
        text = trimmed(text.substr(1, text.size() - 2));
    } else if (!takeMark(text, '+')) {
        negative = takeMark(text, '-');
    }
    // Finds a "$" inside the sign, as in "-$5", unless one was already taken outside it.
    if (!currencyOutside) takeMark(text, '$');
    // Stops a second sign, and "inf" or "nan", which std::from_chars would accept. Empty text ends
    // here too.
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;

    std::string digits(text.substr(0, text.find_first_of(".eE")));
    const std::string_view rest = text.substr(digits.size());
    // Commas go from the integer part only, so "1.2,3" still fails.
    std::erase(digits, ',');
    const std::optional<float> value = parseWhole<float>(digits.append(rest));
    return value && negative ? -*value : value;
}

std::string floatText(float value) {
    return fmt::format("{:.7G}", value);
}

}  // namespace qm
