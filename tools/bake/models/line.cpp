/*
 * Splits a line of text into words and hands them out from left to right, with checks on what
 * comes next. accept(), word() and number() move past a token, while atNumber() just looks, which
 * lets callers test for optional parts. A line may also be the heading of a list, whose entries
 * children() reads in the same way. Errors are thrown through the source node and quote the text.
 */
#include "bake/models/line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace qm::modelling {
namespace {

constexpr int MOST_COPIES = 1000;

std::optional<float> parseNumber(const std::string& token) {
    float value = 0;
    const char* last = token.data() + token.size();
    const auto [end, error] = std::from_chars(token.data(), last, value);
    // The whole token must be a finite number: "12px" stops early and counts as a word, and so do
    // "inf" and "nan".
    return error == std::errc() && end == last && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

Line::Line(const std::string& text, Node source) : text(text), source(std::move(source)) {
    std::string spaced = text;
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream stream(spaced);
    for (std::string token; stream >> token;) tokens.push_back(token);
}

Line Line::from(const Node& entry) {
    if (entry.isText()) return Line(entry.text(), entry);
    if (!entry.isMap() || entry.entries().size() != 1)
        throw entry.error("expected a line of text, or one that ends in a colon and has a list under it");
    const Node& heading = entry.entries().front().key;
    Line line(heading.text(), entry);
    // This tells children() that the source is a map with one entry, whose value is the list.
    line.nested = true;
    return line;
}

std::vector<Line> Line::listFrom(const Node& list) {
    if (list.isText()) return {from(list)};
    std::vector<Line> lines;
    for (const Node& entry : list.items()) lines.push_back(from(entry));
    return lines;
}

bool Line::atNumber() const {
    return !atEnd() && parseNumber(tokens[next]);
}

bool Line::accept(std::string_view word) {
    if (atEnd() || tokens[next] != word) return false;
    ++next;
    return true;
}

std::string Line::word() {
    if (atEnd()) fail("a word is missing at the end");
    if (atNumber()) fail(fmt::format("the number {} is one too many", tokens[next]));
    return tokens[next++];
}

float Line::number() {
    if (!atNumber()) fail(atEnd() ? "a number is missing at the end" : "a number is missing before '" + peek() + "'");
    return *parseNumber(tokens[next++]);
}

float Line::positive() {
    const float value = number();
    if (value <= 0) fail(fmt::format("{} must be above 0", value));
    return value;
}

int Line::count() {
    const float value = number();
    if (value < 1 || value > MOST_COPIES || value != std::floor(value))
        fail(fmt::format("{} must be a whole number from 1 to {}", value, MOST_COPIES));
    return int(value);
}

Vec2 Line::vec2() {
    // Braces fix the order of the calls from left to right. With parentheses the compiler could
    // read y before x.
    return Vec2{number(), number()};
}

Vec3 Line::vec3() {
    return Vec3{number(), number(), number()};
}

Vec3 Line::size() {
    const float first = positive();
    return atNumber() ? Vec3{first, positive(), positive()} : Vec3(first);
}

std::vector<Vec2> Line::points2(size_t least) {
    // Reading goes on while numbers follow, so a number left without its partner fails in vec2()
    // and is not dropped.
    std::vector<Vec2> points;
    while (points.size() < least || atNumber()) points.push_back(vec2());
    return points;
}

std::vector<Vec3> Line::points3(size_t least) {
    std::vector<Vec3> points;
    while (points.size() < least || atNumber()) points.push_back(vec3());
    return points;
}

std::vector<Line> Line::children() const {
    return nested ? listFrom(source.entries().front().value) : std::vector<Line>();
}

void Line::fail(const std::string& message) const {
    // Callers rely on this never returning: number() reads its token right after the check.
    throw source.error(fmt::format("{} in \"{}\"", message, text));
}

}  // namespace qm::modelling
