/*
 * Parses a filter text by recursive descent into a tree of `Filter` nodes, and tests that tree
 * against a room's properties. The parser holds one token ahead, and `any`, `all`, `bracket` and
 * `comparison` call one another as the grammar nests. Bad text does not throw: `good` turns false,
 * `accept` then refuses every token, so the loops end and `whole` returns nothing.
 */
#include "server/rooms/filter.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/realtime/wire/messages.h"

namespace qm {

class Filter::Parser {
public:
    explicit Parser(std::string_view text) : rest(text) { advance(); }

    std::optional<Filter> whole() {
        // The default node is an All without parts, and `all_of` over nothing is true.
        Filter filter = token.empty() ? Filter() : any(0);
        filter.comparisons = comparisons;
        // Leftover text fails too: in `LEVEL=1 MODE=2` the token `MODE` remains.
        return good && token.empty() ? std::optional(std::move(filter)) : std::nullopt;
    }

private:
    static bool isWordLetter(unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; }

    /// The next word, quoted text or single sign becomes the token; the one before is returned.
    std::string_view advance() {
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        std::size_t length = std::ranges::find_if_not(rest, isWordLetter) - rest.begin();
        if (rest.starts_with('"') && rest.find('"', 1) != std::string_view::npos) length = rest.find('"', 1) + 1;
        // Takes at least one character, so a sign such as `(` or an unclosed quote is a token by
        // itself. At the end of the text the token is empty.
        const std::string_view next = rest.substr(0, std::max<std::size_t>(length, 1));
        rest.remove_prefix(next.size());
        return std::exchange(token, next);
    }

    bool accept(std::string_view wanted) {
        if (!good || token != wanted) return false;
        advance();
        return true;
    }

    Filter any(int depth) {
        Filter filter;
        filter.kind = Kind::Any;
        do filter.parts.push_back(all(depth));
        while (accept("OR"));
        return filter;
    }

    Filter all(int depth) {
        Filter filter;
        do filter.parts.push_back(accept("(") ? bracket(depth + 1) : comparison());
        while (accept("AND"));
        return filter;
    }

    Filter bracket(int depth) {
        Filter filter;
        filter.kind = Kind::Any;
        // An empty bracket stays an Any without parts, which `any_of` finds false. Eight levels
        // parse; the ninth is not descended into, which bounds the recursion.
        if (depth <= DEEPEST_NESTING && token != ")") filter = any(depth);
        good = depth <= DEEPEST_NESTING && accept(")");
        return filter;
    }

    Filter comparison() {
        Filter filter;
        filter.kind = Kind::Equals;
        ++comparisons;
        filter.wanted.key = advance();
        // After an earlier error `accept` returns false, so this assignment cannot turn `good`
        // true again.
        good = !filter.wanted.key.empty() && isWordLetter(filter.wanted.key.front()) && accept("=");
        filter.wanted.value = value(advance());
        return filter;
    }

    PropertyValue value(std::string_view written) {
        if (written.size() >= 2 && written.front() == '"') return std::string(written.substr(1, written.size() - 2));
        int number = 0;
        const char* last = written.data() + written.size();
        const auto [end, problem] = std::from_chars(written.data(), last, number);
        // The whole token must be a number that fits an int: `-12` passes, `12a` stops early and
        // 3000000000 is out of range.
        good = good && problem == std::errc() && end == last;
        return number;
    }

    std::string_view rest;
    std::string_view token;
    std::size_t comparisons = 0;
    bool good = true;
};

std::optional<Filter> Filter::parse(std::string_view text) {
    if (text.size() > wire::MAX_FILTER_BYTES) return std::nullopt;
    return Parser(text).whole();
}

bool Filter::matches(const RoomProperties& properties) const {
    const auto holds = [&](const Filter& part) { return part.matches(properties); };
    if (kind == Kind::All) return std::ranges::all_of(parts, holds);
    if (kind == Kind::Any) return std::ranges::any_of(parts, holds);
    const PropertyValue* value = findProperty(properties, wanted.key);
    return value && *value == wanted.value;
}

}  // namespace qm
