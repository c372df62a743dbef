#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/node.h"

namespace qm::modelling {

/// One line of a recipe, read from left to right: words and numbers, with commas as mere punctuation.
/// A line that ends in a colon has further lines under it. Reading something that is not there throws a `DataError`.
class Line {
public:
    Line(const std::string& text, Node source);
    /// An entry of a list: plain text, or text with a list under it.
    static Line from(const Node& entry);
    /// The lines of a list; plain text counts as a list of one.
    static std::vector<Line> listFrom(const Node& list);

    bool atEnd() const { return next == tokens.size(); }
    bool atNumber() const;
    /// The next word, left unread; empty at the end.
    std::string peek() const { return atEnd() ? "" : tokens[next]; }
    /// Reads the next word only if it is this one.
    bool accept(std::string_view word);

    void skip() { next += atEnd() ? 0 : 1; }

    std::string word();
    float number();
    float numberOr(float fallback) { return atNumber() ? number() : fallback; }
    float positive();
    int count();
    Vec2 vec2();
    Vec3 vec3();
    /// Three positive numbers, or one that stands for all three.
    Vec3 size();
    std::vector<Vec2> points2(size_t least);
    std::vector<Vec3> points3(size_t least);

    std::vector<Line> children() const;
    bool hasChildren() const { return nested; }
    [[noreturn]] void fail(const std::string& message) const;

private:
    std::string text;
    std::vector<std::string> tokens;
    size_t next = 0;
    Node source;
    bool nested = false;
};

}  // namespace qm::modelling
