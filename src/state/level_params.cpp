/*
 * Writes a level key as text and parses it back for authored nodes and stored values. Both readers
 * share one parser. A node whose text is not exact raises an error, while a bad stored value
 * becomes the default level.
 */
#include "state/level_params.h"

#include <fmt/format.h>

#include "platform/core/enum_names.h"
#include "state/number_text.h"

namespace qm {

std::string LevelParams::makeString() const {
    return fmt::format("{}_{}_{}", enumName(type), number, partNumber);
}

std::optional<LevelParams> LevelParams::getLevelParamsFromString(std::string levelString) {
    using enum PrefsKeys::LevelType;
    PrefsKeys::LevelType type = None;
    for (PrefsKeys::LevelType family : {House, Garden, Map}) {
        if (levelString.find(enumName(family)) == std::string::npos) continue;
        type = family;
        const std::string prefix = fmt::format("{}_", enumName(family));
        // Drops each "House_" once House is the family, so "House_2_1" becomes "2_1": number 2,
        // part 1.
        for (std::size_t at = 0; (at = levelString.find(prefix, at)) != std::string::npos;) {
            levelString.erase(at, prefix.size());
        }
        break;
    }

    const std::size_t split = levelString.find('_');
    if (split == std::string::npos) return std::nullopt;
    const std::string rest = levelString.substr(split + 1);
    const std::optional<int> number = parseInt(levelString.substr(0, split));
    const std::optional<int> partNumber = parseInt(rest.substr(0, rest.find('_')));
    if (!number || !partNumber) return std::nullopt;
    return LevelParams{type, *number, *partNumber};
}

void Codec<LevelParams>::read(const Node& node, LevelParams& level, const ReadContext&) {
    const std::optional<LevelParams> parsed = LevelParams::getLevelParamsFromString(node.text());
    // The parser lets "House_02_1" and text after the part number through. Comparing with
    // makeString() rejects these, and also a bare "2_1", whose type is None.
    if (!parsed || parsed->makeString() != node.text()) throw node.error("expected a level such as House_0_0");
    level = *parsed;
}

LevelParams Codec<LevelParams>::fromValue(const Value& value) {
    return LevelParams::getLevelParamsFromString(value.as<std::string>()).value_or(LevelParams());
}

}  // namespace qm
