#pragma once

#include <optional>
#include <span>

#include "platform/cloud/wire/json.h"

namespace qm {

/// Tests on JSON from outside, which may have any shape.
class BrainCloudJsonHelper {
public:
    static bool JsonDataContainsKey(const Json& value, std::string_view key);
    /// Null unless the value is an object.
    static const Json* getDictionaryFromJsonData(const Json& value);
    static bool tDictionaryContainsKey(const Json* map, std::string_view key) {
        return map && JsonDataContainsKey(*map, key);
    }
};

/// A member's text, parsed as `int`, `std::int64_t`, `float`, `bool` ("true" or "false" in any case) or left a
/// `std::string`. Nothing when it is absent, null or does not parse.
template <class T>
std::optional<T> readMember(const Json& object, std::string_view name);

/// The elements of an array member; none when it is anything else.
std::span<const Json> elementsOf(const Json& object, std::string_view name);

}  // namespace qm
