/*
 * Looks up JSON members by name and hands them over as typed values or as array elements.
 * readMember goes through the member's text, so the type asked for decides how it is parsed, while
 * elementsOf gives a view of the array in place. A member that is missing or of the wrong kind
 * yields an empty result.
 */
#include "backend/brain_cloud_json_helper.h"

#include <nlohmann/json.hpp>

#include "state/number_text.h"

namespace qm {
namespace {

// "TRUE" gives true and "1" gives nothing. The lambda takes an unsigned char because std::tolower
// is undefined for most negative values.
std::optional<bool> parseBool(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
}

}  // namespace

// A key whose value is null counts as present; a value that is not an object has no keys.
bool BrainCloudJsonHelper::JsonDataContainsKey(const Json& value, std::string_view key) {
    return value.contains(key);
}

const Json* BrainCloudJsonHelper::getDictionaryFromJsonData(const Json& value) {
    return value.is_object() ? &value : nullptr;
}

template <class T>
std::optional<T> readMember(const Json& object, std::string_view name) {
    const Json& member = memberOf(object, name);
    if (member.is_null()) return std::nullopt;
    const std::string text = textOf(member);
    if constexpr (std::same_as<T, int>) return parseInt(text);
    if constexpr (std::same_as<T, std::int64_t>) return parseLong(text);
    if constexpr (std::same_as<T, float>) return parseFloat(text);
    if constexpr (std::same_as<T, bool>) return parseBool(text);
    if constexpr (std::same_as<T, std::string>) return text;
}

// The template's body is visible only in this file, so a new type needs a branch above and a line
// here.
template std::optional<int> readMember(const Json&, std::string_view);
template std::optional<std::int64_t> readMember(const Json&, std::string_view);
template std::optional<float> readMember(const Json&, std::string_view);
template std::optional<bool> readMember(const Json&, std::string_view);
template std::optional<std::string> readMember(const Json&, std::string_view);

// The span points into the caller's JSON and is valid only while that lives unchanged.
std::span<const Json> elementsOf(const Json& object, std::string_view name) {
    const Json& member = memberOf(object, name);
    if (!member.is_array()) return {};
    return member.get_ref<const Json::array_t&>();
}

}  // namespace qm
