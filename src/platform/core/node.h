#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace qm {

/// A mistake in a data file. The message starts with the file, and the line where there is one.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of parsed YAML that knows where it was written. Immutable and cheap to copy. Asking it for what it is not
/// throws a `DataError`.
class Node {
public:
    struct Entry;

    /// Nothing: what a missing key, `null` and an empty file give.
    Node() = default;

    /// Reads the file's baked twin instead where it has one of the same text (see `twin`).
    static Node load(const std::filesystem::path& file);
    static Node parse(const std::string& text, const std::string& fileName);
    /// The nodes of a YAML text in a form that reads many times faster, stored by the bake beside the file under
    /// `twinOf`'s name. It knows the text that it was made from, so a file changed since reads as YAML again. Throws a
    /// `DataError` where `parse` would.
    static std::string twin(const std::string& text, const std::string& fileName);
    static std::filesystem::path twinOf(const std::filesystem::path& file);

    /// Other content at this node's place in its file.
    Node withText(std::string text) const;
    Node withItems(std::vector<Node> items) const;
    Node withEntries(std::vector<Entry> entries) const;

    explicit operator bool() const;
    bool isText() const;
    bool isList() const;
    bool isMap() const;

    const std::string& text() const;
    bool toBool() const;
    int toInt() const;
    float toFloat() const;
    double toDouble() const;
    /// A list of numbers, or one number for all.
    Vec2 toVec2() const;
    Vec3 toVec3() const;
    Vec4 toVec4() const;
    /// "#rrggbb", "#rrggbbaa", or a list of three or four channels.
    Color toColor() const;

    /// A list's items. Nothing counts as an empty list.
    std::span<const Node> items() const;
    /// A map's entries in file order. Nothing counts as an empty map.
    std::span<const Entry> entries() const;
    bool has(std::string_view key) const;
    /// The value of a key, or nothing.
    const Node& operator[](std::string_view key) const;
    /// The value of a key that must be there.
    const Node& at(std::string_view key) const;
    /// Throws for the first key that is not one of these.
    void allowKeys(std::initializer_list<std::string_view> known) const {
        allowKeys(std::span<const std::string_view>(known.begin(), known.size()));
    }
    void allowKeys(std::span<const std::string_view> known) const;

    const std::string& file() const;
    int line() const;
    /// To throw: "file:line: message".
    DataError error(std::string_view message) const;

private:
    struct Data;
    friend class NodeParser;
    friend class TwinCodec;

    explicit Node(Data content);
    Data blank() const;

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    Node key;
    Node value;
};

}  // namespace qm
