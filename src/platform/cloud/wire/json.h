#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace qm {

using Json = nlohmann::json;

/// Reads text from outside. It gives null for what is not JSON, or is nested so deeply that using it could overflow
/// the stack.
Json parseJson(std::string_view text);
/// Never throws: bytes that are not UTF-8 are replaced.
std::string writeJson(const Json& value);
/// Null when `object` is no object or lacks the member, so that calls can be nested.
const Json& memberOf(const Json& object, std::string_view name);
/// A string's own characters, and any other value as it is written.
std::string textOf(const Json& value);

}  // namespace qm
