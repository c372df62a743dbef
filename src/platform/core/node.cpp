/*
 * Loads YAML into trees of nodes that remember their file and line, so that a wrong value is
 * reported with its place. `Node::load` reads the text, then takes the tree from the baked twin
 * beside it if the twin's fingerprint fits that text, and otherwise parses the YAML. `NodeParser`
 * builds the tree from the parser's events, and `TwinCodec` writes and reads the twin. Content is
 * shared and constant once a node is made: copies are cheap, and the `with...` methods make new
 * nodes. The conversions check the content as it is asked for and throw `DataError`.
 */
#include "platform/core/node.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <map>
#include <sstream>
#include <variant>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "platform/core/files.h"

namespace qm {

// The alternatives of `content` must stay in the order of `TwinCodec::Kind`, because their index
// is stored in the twin. `monostate` is a null that has a place in the file; a node without any
// `Data` has none.
struct Node::Data {
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::variant<std::monostate, std::string, std::vector<Node>, std::vector<Entry>> content;
};

/// Builds nodes straight from the YAML parser's events, which is much quicker than going through its own tree.
class NodeParser : public YAML::EventHandler {
public:
    explicit NodeParser(const std::string& fileName) : file(std::make_shared<std::string>(fileName)) {}

    Node root;

private:
    // A list or map that has begun but not ended. The items of a map are its keys and values in
    // turn.
    struct Collection {
        int line;
        YAML::anchor_t anchor;
        std::vector<Node> items;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    // The parser counts lines from 0. The node has no content, so it tests as false, but its line
    // still serves for errors.
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(Node({file, mark.line + 1}), anchor); }
    // Adds the anchored node itself, sharing its content and keeping the line where that was
    // written. `NullAnchor`, because the alias defines no anchor of its own.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { add(anchored[anchor], YAML::NullAnchor); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        add(Node({file, mark.line + 1, text}), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({mark.line + 1, anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({mark.line + 1, anchor});
    }

    void OnSequenceEnd() override {
        Collection list = close();
        // The node can only be made now that its items are known, but it takes the line where the
        // list began.
        add(Node({file, list.line, std::move(list.items)}), list.anchor);
    }

    void OnMapEnd() override {
        const Collection map = close();
        std::vector<Node::Entry> entries;
        for (std::size_t index = 0; index + 1 < map.items.size(); index += 2) {
            const Node& key = map.items[index];
            // `text` throws for a key that is not a single value. With the lookup in
            // `mergeDefaults`, which reads the first key, this makes sure that every key of a
            // parsed map is text.
            if (std::ranges::any_of(entries, [&](const auto& earlier) { return earlier.key.text() == key.text(); })) {
                throw key.error(fmt::format("'{}' is given twice", key.text()));
            }
            entries.push_back({key, map.items[index + 1]});
        }
        // Comes before `add`, so that an anchor on this map stands for the merged one and a map
        // that builds on it gets these defaults as well.
        mergeDefaults(entries);
        add(Node({file, map.line, std::move(entries)}), map.anchor);
    }

    /// Replaces `<<: *other` by those entries of the other map that this one does not give itself.
    static void mergeDefaults(std::vector<Node::Entry>& entries) {
        const auto keyOf = [](const Node::Entry& entry) -> std::string_view { return entry.key.text(); };
        const auto merge = std::ranges::find(entries, "<<", keyOf);
        if (merge == entries.end()) return;
        // A copy, since erasing the entry moves the later ones over it. It shares the content, so
        // the entries read below stay alive.
        const Node defaults = merge->value;
        entries.erase(merge);
        for (const Node::Entry& entry : defaults.entries()) {
            // Defaults go to the end and never replace: with defaults a = 1 and b = 2, a map that
            // gives b = 3 ends up as b = 3, a = 1. A null after `<<` adds nothing, while a list or
            // text there throws in `entries`.
            if (std::ranges::find(entries, keyOf(entry), keyOf) == entries.end()) entries.push_back(entry);
        }
    }

    Collection close() {
        Collection collection = std::move(open.back());
        open.pop_back();
        return collection;
    }

    void add(Node node, YAML::anchor_t anchor) {
        // Has to copy the node before it is moved away below.
        if (anchor != YAML::NullAnchor) anchored[anchor] = node;
        // With no list or map open, this node is the whole document.
        if (open.empty()) {
            root = std::move(node);
        } else {
            open.back().items.push_back(std::move(node));
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Node> anchored;
};

/// The baked twin of a YAML file: a header, then each node as its kind, line and content, lengths and counts in
/// seven-bit groups.
class TwinCodec {
public:
    static std::string encode(const Node& root, std::string_view text) {
        std::string bytes(HEADER);
        number(bytes, fingerprint(text));
        node(bytes, root);
        return bytes;
    }

    /// Nothing when the twin is not one of this text, or damaged.
    static std::optional<Node> decode(std::string_view bytes, std::string_view text, const std::string& fileName) {
        TwinCodec reader(bytes, fileName);
        if (!bytes.starts_with(HEADER)) return std::nullopt;
        reader.at = HEADER.size();
        if (reader.number() != fingerprint(text)) return std::nullopt;
        Node root = reader.node(0);
        // The root must end at the last byte; anything after it counts as damage too.
        if (reader.damaged || reader.at != bytes.size()) return std::nullopt;
        return root;
    }

private:
    // Each value is the index of the same alternative in `Node::Data::content`.
    enum Kind : char { NOTHING, TEXT, LIST, MAP };
    static constexpr std::string_view HEADER = "quillmoss nodes 1\n";
    // Limits the recursion of the reader, so that a damaged twin cannot use up the stack. The twin
    // of a deeper tree is refused, and `load` parses the text instead.
    static constexpr int DEEPEST = 1000;

    TwinCodec(std::string_view bytes, const std::string& fileName)
        : bytes(bytes), file(std::make_shared<const std::string>(fileName)) {}

    /// FNV-1a: the twin needs only to tell a changed text from its own.
    static std::uint64_t fingerprint(std::string_view text) {
        std::uint64_t hash = 14695981039346656037ull;
        for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
        return hash;
    }

    static void number(std::string& out, std::uint64_t value) {
        // The lowest seven bits go first, and a set high bit says that more follow: 300 becomes
        // the bytes 0xAC 0x02.
        for (; value >= 0x80; value >>= 7) out += static_cast<char>((value & 0x7f) | 0x80);
        out += static_cast<char>(value);
    }

    static void node(std::string& out, const Node& node) {
        if (!node.data) {
            out += static_cast<char>(NOTHING);
            return number(out, 0);
        }
        const auto& content = node.data->content;
        out += static_cast<char>(content.index());
        // A negative line would turn into a huge unsigned number, which the reader takes for
        // damage.
        number(out, static_cast<std::uint64_t>(std::max(node.line(), 0)));
        if (const auto* text = std::get_if<std::string>(&content)) {
            number(out, text->size());
            out += *text;
        } else if (const auto* items = std::get_if<std::vector<Node>>(&content)) {
            number(out, items->size());
            for (const Node& item : *items) TwinCodec::node(out, item);
        } else if (const auto* entries = std::get_if<std::vector<Node::Entry>>(&content)) {
            number(out, entries->size());
            for (const auto& [key, value] : *entries) {
                TwinCodec::node(out, key);
                TwinCodec::node(out, value);
            }
        }
    }

    std::uint64_t number() {
        std::uint64_t value = 0;
        // Ten groups are enough for 64 bits. A number that goes on after them, or is cut off by
        // the end of the bytes, is damage.
        for (int shift = 0; shift < 64; shift += 7) {
            if (at >= bytes.size()) break;
            const auto byte = static_cast<unsigned char>(bytes[at++]);
            value |= std::uint64_t(byte & 0x7f) << shift;
            if (byte < 0x80) return value;
        }
        damaged = true;
        return 0;
    }

    /// A count of things that each take at least a byte, so that a damaged one cannot ask for endless memory.
    std::size_t count() {
        const std::uint64_t value = number();
        // `at` never passes the end, so the subtraction cannot wrap. After any damage the count is
        // 0, so that no more texts or lists are filled.
        if (value > bytes.size() - at) damaged = true;
        return damaged ? 0 : std::size_t(value);
    }

    Node node(int depth) {
        if (at >= bytes.size() || depth > DEEPEST) {
            damaged = true;
            return {};
        }
        const char kind = bytes[at++];
        const std::uint64_t line = number();
        // Damage does not stop the reading on the spot; `decode` checks the flag at the end and
        // drops the whole tree.
        if (line > std::uint64_t(INT_MAX)) damaged = true;
        // Line 0 is a node that has no place in the file, such as the root of an empty one.
        if (kind == NOTHING && line == 0) return {};
        Node::Data data{file, static_cast<int>(line)};
        if (kind == TEXT) {
            const std::size_t length = count();
            data.content = std::string(bytes.substr(at, length));
            at += length;
        } else if (kind == LIST) {
            std::vector<Node> items(count());
            for (Node& item : items) item = node(depth + 1);
            data.content = std::move(items);
        } else if (kind == MAP) {
            std::vector<Node::Entry> entries(count());
            for (auto& [key, value] : entries) {
                key = node(depth + 1);
                value = node(depth + 1);
            }
            data.content = std::move(entries);
        } else if (kind != NOTHING) {
            damaged = true;
        }
        return Node(std::move(data));
    }

    std::string_view bytes;
    std::size_t at = 0;
    bool damaged = false;
    std::shared_ptr<const std::string> file;
};

namespace {

template <class Number>
Number parseNumber(const Node& node, std::string_view expected) {
    // A list, map or null becomes empty text, which fails below with a message that names the
    // expected kind of number.
    std::string_view text = node.isText() ? std::string_view(node.text()) : "";
    // `from_chars` accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "12px" stops after the 2 and is refused, as is "1.5"
    // for an int. "nan" does parse as a float, hence the last test.
    if (problem != std::errc() || end != text.data() + text.size() || std::isnan(number)) {
        throw node.error(fmt::format("expected {}, not '{}'", expected, text));
    }
    return number;
}

template <class Vector>
Vector parseVector(const Node& node) {
    // A single number fills every component: 2 gives (2, 2, 2) for a `Vec3`.
    if (node.isText()) return Vector(node.toFloat());
    if (!node.isList() || std::ssize(node.items()) != Vector::length()) {
        throw node.error(fmt::format("expected {} numbers", Vector::length()));
    }
    Vector vector;
    for (int index = 0; index < Vector::length(); ++index) vector[index] = node.items()[index].toFloat();
    return vector;
}

}  // namespace

Node::Node(Data content) : data(std::make_shared<const Data>(std::move(content))) {}

Node Node::load(const std::filesystem::path& file) {
    const std::optional<std::string> text = readFile(file);
    if (!text) throw DataError(fmt::format("{}: cannot be read", file.string()));
    // A twin is optional: when it is missing, damaged or made from another text, the YAML is
    // parsed as if there were none. The text is read in either case, as the fingerprint is checked
    // against it.
    if (const std::optional<std::string> twin = readFile(twinOf(file))) {
        if (std::optional<Node> read = TwinCodec::decode(*twin, *text, file.string())) return std::move(*read);
    }
    return parse(*text, file.string());
}

std::string Node::twin(const std::string& text, const std::string& fileName) {
    // Text that does not parse throws here, so it never gets a twin.
    return TwinCodec::encode(parse(text, fileName), text);
}

std::filesystem::path Node::twinOf(const std::filesystem::path& file) {
    // Added to the full name: "dogs.yaml" has its twin in "dogs.yaml.nodes".
    return file.string() + ".nodes";
}

Node Node::parse(const std::string& text, const std::string& fileName) {
    std::istringstream stream(text);
    NodeParser builder(fileName);
    try {
        // Takes the first document only. Text without one causes no events and leaves the root an
        // empty node.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& problem) {
        throw DataError(fmt::format("{}:{}: {}", fileName, problem.mark.line + 1, problem.msg));
    }
    return builder.root;
}

Node::Data Node::blank() const {
    // Carries over the place but not the content, so that errors in a changed node still point to
    // where the old one was written.
    return data ? Data{data->file, data->line} : Data{};
}

Node Node::withText(std::string text) const {
    Data copy = blank();
    copy.content = std::move(text);
    return Node(std::move(copy));
}

Node Node::withItems(std::vector<Node> items) const {
    Data copy = blank();
    copy.content = std::move(items);
    return Node(std::move(copy));
}

Node Node::withEntries(std::vector<Entry> entries) const {
    Data copy = blank();
    copy.content = std::move(entries);
    return Node(std::move(copy));
}

Node::operator bool() const {
    // False for a missing node and for a null one alike.
    return data && !std::holds_alternative<std::monostate>(data->content);
}

bool Node::isText() const {
    return data && std::holds_alternative<std::string>(data->content);
}

bool Node::isList() const {
    return data && std::holds_alternative<std::vector<Node>>(data->content);
}

bool Node::isMap() const {
    return data && std::holds_alternative<std::vector<Entry>>(data->content);
}

const std::string& Node::text() const {
    if (!isText()) throw error("expected a single value");
    return std::get<std::string>(data->content);
}

bool Node::toBool() const {
    // Only these two spellings count; "yes", "on" and "True" are refused.
    if (text() != "true" && text() != "false") throw error(fmt::format("expected true or false, not '{}'", text()));
    return text() == "true";
}

int Node::toInt() const {
    return parseNumber<int>(*this, "a whole number");
}

float Node::toFloat() const {
    return parseNumber<float>(*this, "a number");
}

double Node::toDouble() const {
    return parseNumber<double>(*this, "a number");
}

Vec2 Node::toVec2() const {
    return parseVector<Vec2>(*this);
}

Vec3 Node::toVec3() const {
    return parseVector<Vec3>(*this);
}

Vec4 Node::toVec4() const {
    return parseVector<Vec4>(*this);
}

Color Node::toColor() const {
    if (isList()) {
        // Three channels make an opaque colour. Any other count goes to `toVec4`, which throws
        // unless there are four.
        const Vec4 channels = items().size() == 3 ? Vec4(toVec3(), 1) : toVec4();
        return {channels.r, channels.g, channels.b, channels.a};
    }
    // "#ffaa00" has 7 characters and becomes "#ffaa00ff", which is opaque.
    const std::string hex = text().size() == 7 ? text() + "ff" : text();
    std::uint32_t bits = 0;
    // The length is tested first, so that the indexes after it exist. A character that is no hex
    // digit stops the parser before the end, which gives the error.
    if (hex.size() != 9 || hex[0] != '#' || std::from_chars(&hex[1], &hex[9], bits, 16).ptr != &hex[9]) {
        throw error(fmt::format("expected a colour such as \"#ffaa00\", not '{}'", text()));
    }
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
    // Red is in the highest byte: for "#ffaa00" the channels are 1, 170 / 255 = 0.667, 0 and 1.
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::span<const Node> Node::items() const {
    // A missing or null node counts as an empty list, so optional lists can be looped over without
    // a test; text or a map throws.
    if (!*this) return {};
    if (!isList()) throw error("expected a list");
    // The span points into the shared content and is valid only while some node holds it.
    return std::get<std::vector<Node>>(data->content);
}

std::span<const Node::Entry> Node::entries() const {
    // The same leniency as in `items`, which lets lookups go on through missing maps.
    if (!*this) return {};
    if (!isMap()) throw error("expected keys with values");
    return std::get<std::vector<Entry>>(data->content);
}

bool Node::has(std::string_view key) const {
    // True as well for a key whose value is null, which `at` treats as missing.
    return std::ranges::any_of(entries(), [key](const Entry& entry) { return entry.key.text() == key; });
}

const Node& Node::operator[](std::string_view key) const {
    // Stands in for any key that is not there. It has no entries itself, so `node["a"]["b"]` gives
    // it again when "a" is missing.
    static const Node nothing;
    for (const Entry& entry : entries()) {
        // A reference into this map's content, so a node that holds the map must outlive its use.
        if (entry.key.text() == key) return entry.value;
    }
    return nothing;
}

const Node& Node::at(std::string_view key) const {
    const Node& value = (*this)[key];
    // The missing value has no place of its own, so the error names the line of the map.
    if (!value) throw error(fmt::format("'{}' is missing", key));
    return value;
}

void Node::allowKeys(std::span<const std::string_view> known) const {
    for (const Entry& entry : entries()) {
        if (std::ranges::find(known, entry.key.text()) == known.end()) {
            // Thrown from the key, so that the message gives the line of the misspelt word and not
            // that of the map.
            throw entry.key.error(
                fmt::format("unknown key '{}' (known: {})", entry.key.text(), fmt::join(known, ", ")));
        }
    }
}

const std::string& Node::file() const {
    // Static because the method returns a reference.
    static const std::string unknown = "(no file)";
    return data && data->file ? *data->file : unknown;
}

int Node::line() const {
    return data ? data->line : 0;
}

DataError Node::error(std::string_view message) const {
    return DataError(fmt::format("{}:{}: {}", file(), line(), message));
}

}  // namespace qm
