#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/realtime/wire/room_types.h"

namespace qm {

/// The condition that a random join puts on a room's properties:
///
///     any  = all {"OR" all}
///     all  = term {"AND" term}
///     term = KEY "=" (NUMBER | QUOTED_TEXT) | "(" [any] ")"
///
/// "()" matches nothing, and an empty text everything. A number never equals a text.
class Filter {
public:
    static constexpr int DEEPEST_NESTING = 8;

    /// Nothing for a text that breaks the grammar, is too long or nests too deeply.
    static std::optional<Filter> parse(std::string_view text);

    bool matches(const RoomProperties& properties) const;
    /// The comparisons in it, which bound what a match costs.
    std::size_t size() const { return comparisons; }

private:
    class Parser;
    enum class Kind { All, Any, Equals };

    Kind kind = Kind::All;
    std::vector<Filter> parts;
    RoomProperty wanted;
    std::size_t comparisons = 0;  // in the whole, for the outermost
};

}  // namespace qm
