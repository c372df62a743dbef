/*
 * Wraps the JSON library so that malformed input turns into null or replacement characters rather
 * than exceptions, with a depth check that runs before the parser.
 */
#include "platform/cloud/wire/json.h"

#include <nlohmann/json.hpp>

namespace qm {
namespace {

bool isTooDeep(std::string_view text) {
    constexpr int DEEPEST = 48;
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the escaped character, so that an escaped quote doesn't end the string.
            if (letter == '\\') ++at;
        } else if (letter == '[' || letter == '{') {
            // The 49th bracket open at once is refused; those inside strings don't count.
            if (++depth > DEEPEST) return true;
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

Json parseJson(std::string_view text) {
    if (isTooDeep(text)) return nullptr;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return nullptr;
    return value;
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& memberOf(const Json& object, std::string_view name) {
    static const Json none;
    // For a value that is no object, `find` gives `end` as well.
    const auto found = object.find(name);
    return found == object.end() ? none : *found;
}

std::string textOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : writeJson(value);
}

}  // namespace qm
