/*
 * Turns a binary glTF file into a Model. `readContainer` splits the file, `DocumentReader` pulls
 * the description through the one-pass `JsonReader` into a plain `Document`, and `Reader` builds
 * materials, nodes, meshes and clips from that, in this order, since later steps look up the
 * results of earlier ones. The buffers stay views of the file's bytes, which must therefore
 * outlive the reading. Everything is mirrored in x on the way, with triangles turned to match. A
 * failed check throws, so no half-built model gets out.
 */
#include "platform/render/detail/gltf_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/assets.h"
#include "platform/render/draw_list.h"
#include "platform/render/loaded_assets.h"

namespace qm {
namespace {

// Flips x of a position or normal: (1, 2, 3) becomes (-1, 2, 3).
constexpr Vec4 MIRROR_POINT{-1, 1, 1, 1};
// The same mirror for a quaternion stored as x, y, z, w: turns about x stay, turns about y and z
// reverse.
constexpr Vec4 MIRROR_ROTATION{1, -1, -1, 1};

/// Takes a view, so that a check made for every index builds no string until it fails.
void require(bool condition, std::string_view problem) {
    if (!condition) throw std::runtime_error(std::string(problem));
}

/// Reads a JSON text in one pass, with no tree: the caller asks for what it expects next, and skips the rest.
/// A model's description is mostly numbers and short keys, so a tree of it would cost more than the reading.
class JsonReader {
public:
    // The text is viewed, not copied, so it must outlive the reader and the keys that `key` hands
    // out.
    explicit JsonReader(std::string_view text) : text(text) {}

    /// Calls `each(key)` for every member of an object; `each` must read or skip the member's value.
    template <class Each>
    void object(Each&& each) {
        expect('{');
        // The loop below wants at least one member, so an empty object leaves here. After a comma
        // it wants another key, so a trailing comma fails.
        if (take('}')) return;
        do {
            const std::string_view name = key();
            expect(':');
            each(name);
        } while (take(','));
        expect('}');
    }

    /// Calls `each()` for every element of an array; `each` must read or skip the element.
    template <class Each>
    void array(Each&& each) {
        expect('[');
        // An empty array must not reach `each`, which would try to read the bracket as an element.
        if (take(']')) return;
        do {
            each();
        } while (take(','));
        expect(']');
    }

    // Reads an array whose elements one of the reader's own methods can read:
    // `list(&JsonReader::integer)` on `[0, 2]` gives 0 and 2.
    template <class Value>
    std::vector<Value> list(Value (JsonReader::*read)()) {
        std::vector<Value> values;
        array([&] { values.push_back((this->*read)()); });
        return values;
    }

    double number() {
        space();
        // The conversion would also take words such as "nan", which JSON has not.
        if (at >= text.size() || (text[at] != '-' && (text[at] < '0' || text[at] > '9'))) fail();
        double value = 0;
        const auto [end, problem] = std::from_chars(text.data() + at, text.data() + text.size(), value);
        // A number too large for a double, such as 1e999, is reported as a problem and fails here
        // instead of becoming infinity. So does a lone minus.
        if (problem != std::errc() || end == text.data() + at) fail();
        at = std::size_t(end - text.data());
        return value;
    }

    /// A whole number that fits an int; indices may be negative, which means none.
    int integer() {
        const double value = number();
        // 3.0 and 3e0 pass, 3.5 does not. The range must be checked before the cast, which is
        // undefined for a double that does not fit an int.
        require(value == std::floor(value) && std::abs(value) <= std::numeric_limits<int>::max(),
                "a whole number was expected");
        return int(value);
    }

    std::size_t size() {
        const double value = number();
        // Below 2^53 a double holds whole numbers exactly, so an offset or length comes through
        // unrounded.
        require(value >= 0 && value == std::floor(value) && value < 0x1p53, "a size was expected");
        return std::size_t(value);
    }

    bool boolean() {
        space();
        // `at` never passes the end of the text, and at the end `substr` gives an empty view
        // rather than throwing.
        if (text.substr(at, 4) == "true") return at += 4, true;
        if (text.substr(at, 5) == "false") return at += 5, false;
        fail();
    }

    std::string string() {
        std::string value;
        readString(value);
        return value;
    }

    // Looks past white space but takes nothing else, so a caller can choose by the kind of value
    // that comes next and still read or skip it whole.
    bool isNext(char first) {
        space();
        return at < text.size() && text[at] == first;
    }

    /// A value nested deeper than any model needs is damage: it would otherwise use up the stack.
    void skip() {
        space();
        if (at >= text.size()) fail();
        const auto nested = [this](auto&& skipIn) {
            // 64 levels pass and the 65th fails. The count is not wound back when something
            // throws, as an exception ends the whole reading.
            if (++depth > MAX_DEPTH) fail();
            skipIn();
            --depth;
        };
        switch (text[at]) {
            case '{': return nested([this] { object([this](std::string_view) { skip(); }); });
            case '[': return nested([this] { array([this] { skip(); }); });
            // Skipped strings are decoded like any other, so a broken escape is found even in a
            // part that nobody reads.
            case '"': return readString(skipped);
            case 't':
            case 'f': boolean(); return;
            case 'n':
                if (text.substr(at, 4) != "null") fail();
                at += 4;
                return;
            // What starts no other kind of value must be a number; `number` fails on any other
            // character.
            default: number();
        }
    }

    /// Whatever follows the value is damage.
    void finish() {
        space();
        // The spaces that pad a binary file's description have been passed over by now and do not
        // count as damage.
        if (at != text.size()) fail();
    }

private:
    // Being marked as never returning, it can end a function that owes a value, as in `boolean`.
    [[noreturn]] static void fail() { throw std::runtime_error("the model's description is damaged"); }

    void space() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    }

    bool take(char next) {
        if (!isNext(next)) return false;
        ++at;
        return true;
    }

    void expect(char next) {
        if (!take(next)) fail();
    }

    /// A key without escapes, the usual case, is a view of the text.
    std::string_view key() {
        space();
        if (at < text.size() && text[at] == '"') {
            // Stops at the first quote or backslash. A quote ends a key without escapes; a
            // backslash leaves `at` on the opening quote, and `readString` starts over from there.
            const std::size_t end = text.find_first_of("\"\\", at + 1);
            if (end != std::string_view::npos && text[end] == '"') {
                const std::string_view name = text.substr(at + 1, end - at - 1);
                at = end + 1;
                return name;
            }
        }
        // The view returned here holds until the next key with escapes is read, even one nested in
        // the value. Callers must therefore compare or copy the name before they read on.
        readString(escapedKey);
        return escapedKey;
    }

    void readString(std::string& into) {
        // The buffer keeps its capacity from string to string, which spares allocations for
        // skipped strings and escaped keys.
        into.clear();
        expect('"');
        while (true) {
            if (at >= text.size()) fail();
            // Moves on at once, so that the return at the closing quote leaves `at` just behind
            // it.
            const char next = text[at++];
            if (next == '"') return;
            // JSON wants control characters escaped. Without the cast, the bytes of letters beyond
            // ASCII would be negative where char is signed, and would fail here.
            if (static_cast<unsigned char>(next) < 0x20) fail();
            if (next != '\\') {
                into += next;
                continue;
            }
            if (at >= text.size()) fail();
            switch (const char escaped = text[at++]) {
                case '"':
                case '\\':
                case '/': into += escaped; break;
                case 'b': into += '\b'; break;
                case 'f': into += '\f'; break;
                case 'n': into += '\n'; break;
                case 'r': into += '\r'; break;
                case 't': into += '\t'; break;
                case 'u': appendUtf8(codePoint(), into); break;
                default: fail();
            }
        }
    }

    unsigned hexQuad() {
        if (at + 4 > text.size()) fail();
        unsigned value = 0;
        const auto [end, problem] = std::from_chars(text.data() + at, text.data() + at + 4, value, 16);
        // The conversion stops at the first character that is no hex digit: "12G4" ends after two.
        // Comparing the end makes sure that all four were used.
        if (problem != std::errc() || end != text.data() + at + 4) fail();
        at += 4;
        return value;
    }

    /// A letter beyond the first plane comes as two escapes.
    unsigned codePoint() {
        const unsigned first = hexQuad();
        // Only the first half of a pair, D800 to DBFF, needs a second escape after it.
        if (first < 0xD800 || first > 0xDBFF) return first;
        if (text.substr(at, 2) != "\\u") fail();
        at += 2;
        const unsigned second = hexQuad();
        if (second < 0xDC00 || second > 0xDFFF) fail();
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    // Writes one to four bytes; those after the first hold six bits each on top of 0x80. 0xE9
    // becomes 0xC3 0xA9.
    static void appendUtf8(unsigned point, std::string& into) {
        const auto put = [&into](unsigned byte) { into += char(byte); };
        if (point < 0x80) return put(point);
        if (point < 0x800) return put(0xC0 | point >> 6), put(0x80 | (point & 0x3F));
        // Shifts bind tighter than `&`, and `&` tighter than `|`; the commas put the bytes out
        // from left to right, the leading byte first.
        if (point < 0x10000)
            return put(0xE0 | point >> 12), put(0x80 | (point >> 6 & 0x3F)), put(0x80 | (point & 0x3F));
        put(0xF0 | point >> 18), put(0x80 | (point >> 12 & 0x3F)), put(0x80 | (point >> 6 & 0x3F)),
            put(0x80 | (point & 0x3F));
    }

    static constexpr int MAX_DEPTH = 64;

    std::string_view text;
    // The next character to read, at most the length of the text.
    std::size_t at = 0;
    int depth = 0;           ///< of the values being skipped
    std::string escapedKey;  ///< the last key read, when it has escapes
    std::string skipped;     ///< the last string skipped, apart from it so that a skipped value keeps its key
};

/// The numbers of glTF's component types.
enum ComponentType : int {
    BYTE = 5120,
    UNSIGNED_BYTE = 5121,
    SHORT = 5122,
    UNSIGNED_SHORT = 5123,
    UNSIGNED_INT = 5125,
    FLOAT = 5126,
};
// The mode that glTF assumes where a primitive names none, and the one that `addPart` accepts.
constexpr int TRIANGLES = 4;

/// The size of one component, or 0 for a type that glTF does not have.
std::size_t componentSize(int type) {
    // 5124 and 5130 get a size so that an accessor nothing uses does not spoil the file.
    // `readNumbers` and `indices` have no case for them and throw when they meet one.
    switch (type) {
        case BYTE:
        case UNSIGNED_BYTE: return 1;
        case SHORT:
        case UNSIGNED_SHORT: return 2;
        case 5124:  // a signed int, which no attribute may use
        case UNSIGNED_INT:
        case FLOAT: return 4;
        case 5130: return 8;  // a double, likewise
        default: return 0;
    }
}

/// How many components an accessor's `type` holds in a row.
std::size_t widthOf(std::string_view type) {
    // Matrices count as one row of all their numbers, so a MAT4 accessor with 20 entries becomes
    // 20 rows of 16.
    constexpr std::pair<std::string_view, std::size_t> WIDTHS[] = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4},
                                                                   {"MAT2", 4},   {"MAT3", 9}, {"MAT4", 16}};
    for (const auto& [name, width] : WIDTHS) {
        if (name == type) return width;
    }
    throw std::runtime_error("an accessor has an unknown type");
}

/// The parts of a glTF description that a model is made from; the rest of it is skipped as it is read.
struct Document {
    struct Accessor {
        // An index that the file leaves out stays -1 here and in the structs below. Passed to a
        // vector's `at`, it turns into a huge number and throws.
        int bufferView = -1;
        // `width` counts the numbers in a row, not bytes: 3 for a VEC3.
        std::size_t byteOffset = 0, count = 0, width = 0;
        int componentType = 0;
        bool normalized = false;
    };
    struct BufferView {
        int buffer = -1;
        // A stride of 0 means that rows follow each other without a gap; `rowsOf` works out the
        // real distance.
        std::size_t byteOffset = 0, byteLength = 0, byteStride = 0;
    };
    struct Primitive {
        // Attribute names with the accessor that holds each one's numbers, in the file's order.
        std::vector<std::pair<std::string, int>> attributes;
        int indices = -1, material = -1, mode = TRIANGLES;

        int attribute(std::string_view name) const {
            // A primitive has few attributes, so a search from the front will do; the first of
            // that name counts.
            const auto found = std::ranges::find(attributes, name, &std::pair<std::string, int>::first);
            return found == attributes.end() ? -1 : found->second;
        }
    };
    struct Node {
        std::string name;
        // Empty where the file gives none; `readPlacement` then fills in a node that neither
        // moves, turns nor scales.
        std::vector<double> matrix, rotation, translation, scale;
        std::vector<int> children;
        int mesh = -1, skin = -1;
    };
    struct Skin {
        // The order matters: a vertex names its bones by their place in this list, not by node
        // index.
        std::vector<int> joints;
        int inverseBindMatrices = -1;
    };
    enum class Path { Translation, Rotation, Scale, Weights };
    struct Channel {
        int sampler = -1, node = -1;
        Path path = Path::Scale;
    };
    enum class Interpolation { Linear, Step, Spline };
    struct Sampler {
        // Both are accessors: `input` holds the key times, `output` the values at those times.
        int input = -1, output = -1;
        Interpolation interpolation = Interpolation::Linear;
    };
    struct Animation {
        std::string name;
        std::vector<Channel> channels;
        std::vector<Sampler> samplers;
        bool loop = false;
        std::vector<ClipEvent> events;
    };
    struct Material {
        std::string name;
        // Linear colours as in the file; `readMaterial` converts them.
        std::vector<double> baseColorFactor, emissiveFactor;
        int baseColorTexture = -1;
        bool blended = false, unlit = false, doubleSided = false;
    };

    std::vector<Accessor> accessors;
    std::vector<BufferView> bufferViews;
    // Views of the binary chunk, cut to the length that the buffer states; `buffer` admits no more
    // than one.
    std::vector<std::span<const unsigned char>> buffers;
    std::vector<Node> nodes;
    std::vector<std::vector<Primitive>> meshes;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    std::vector<Material> materials;
    std::vector<int> textures;  ///< each texture's image
    std::vector<int> images;    ///< each image's buffer view
    // The root nodes of each scene.
    std::vector<std::vector<int>> scenes;
    int scene = 0;
};

/// Reads the description of a binary file, whose one buffer is `binary`.
class DocumentReader {
public:
    // Neither the text nor the chunk is copied; both must outlive the reader, and the chunk must
    // outlive the document too.
    DocumentReader(std::string_view json, std::span<const unsigned char> binary) : json(json), binary(binary) {}

    Document read() {
        // glTF demands an `asset` member, so a JSON text without one is something else.
        bool described = false;
        json.object([&](std::string_view key) {
            if (key == "asset") {
                described = true;
                json.skip();
            } else if (key == "accessors") {
                each(document.accessors, &DocumentReader::accessor);
            } else if (key == "bufferViews") {
                each(document.bufferViews, &DocumentReader::bufferView);
            } else if (key == "buffers") {
                each(document.buffers, &DocumentReader::buffer);
            } else if (key == "nodes") {
                each(document.nodes, &DocumentReader::node);
            } else if (key == "meshes") {
                each(document.meshes, &DocumentReader::mesh);
            } else if (key == "skins") {
                each(document.skins, &DocumentReader::skin);
            } else if (key == "animations") {
                each(document.animations, &DocumentReader::animation);
            } else if (key == "materials") {
                each(document.materials, &DocumentReader::material);
            } else if (key == "textures") {
                each(document.textures, &DocumentReader::texture);
            } else if (key == "images") {
                each(document.images, &DocumentReader::image);
            } else if (key == "scenes") {
                each(document.scenes, &DocumentReader::scene);
            } else if (key == "scene") {
                // A negative number selects the first scene. One that is too high passes here and
                // throws in `Reader::read`.
                document.scene = std::max(json.integer(), 0);
            } else {
                json.skip();
            }
        });
        json.finish();
        require(described, "the file does not say what it is");
        // A member is not moved out by itself, hence the `move`; the reader is spent after this.
        return std::move(document);
    }

private:
    template <class Item>
    void each(std::vector<Item>& into, Item (DocumentReader::*read)()) {
        // Each item is appended as soon as it is read, so a reading method can see those before
        // it. `buffer` makes use of that.
        json.array([&] { into.push_back((this->*read)()); });
    }

    std::vector<int> integers() { return json.list(&JsonReader::integer); }
    std::vector<double> numbers() { return json.list(&JsonReader::number); }

    Document::Accessor accessor() {
        Document::Accessor accessor;
        // A count of 0 is a proper value, so a flag has to tell it from a missing one.
        bool sized = false, typed = false;
        json.object([&](std::string_view key) {
            if (key == "bufferView") {
                accessor.bufferView = json.integer();
            } else if (key == "byteOffset") {
                accessor.byteOffset = json.size();
            } else if (key == "componentType") {
                accessor.componentType = json.integer();
                // Since this refuses type 0, a 0 found at the end can only mean that the member
                // was missing.
                require(componentSize(accessor.componentType) > 0, "an accessor has an unknown number type");
            } else if (key == "normalized") {
                accessor.normalized = json.boolean();
            } else if (key == "count") {
                accessor.count = json.size();
                sized = true;
            } else if (key == "type") {
                accessor.width = widthOf(json.string());
                typed = true;
            } else {
                json.skip();
            }
        });
        require(accessor.componentType != 0 && sized && typed, "an accessor lacks its type or count");
        return accessor;
    }

    Document::BufferView bufferView() {
        Document::BufferView view;
        bool sized = false;
        json.object([&](std::string_view key) {
            if (key == "buffer") {
                view.buffer = json.integer();
            } else if (key == "byteOffset") {
                view.byteOffset = json.size();
            } else if (key == "byteLength") {
                view.byteLength = json.size();
                sized = true;
            } else if (key == "byteStride") {
                view.byteStride = json.size();
                // glTF allows strides from 4 to 252 bytes; 0 is taken like a missing stride.
                require(view.byteStride == 0 || (view.byteStride >= 4 && view.byteStride <= 252), "a bad stride");
            } else {
                json.skip();
            }
        });
        require(view.buffer >= 0 && sized, "a buffer view lacks its buffer or length");
        return view;
    }

    /// The binary chunk is the only buffer a model may have: one elsewhere would be read from outside the file.
    std::span<const unsigned char> buffer() {
        std::size_t length = 0;
        bool sized = false, elsewhere = false;
        json.object([&](std::string_view key) {
            if (key == "byteLength") {
                length = json.size();
                sized = true;
            } else {
                // The key is compared before the value is skipped, as skipping may overwrite the
                // buffer that an escaped key lies in.
                elsewhere |= key == "uri";
                json.skip();
            }
        });
        require(sized, "a buffer lacks its length");
        // The first buffer is in the list by the time a second is read, so a second one fails
        // here.
        require(!elsewhere && document.buffers.empty(), "a model's buffer must lie in its file");
        require(length <= binary.size(), "the binary chunk is shorter than its buffer");
        // The chunk may be a little longer than the buffer, since it is padded to whole words; the
        // padding is cut off.
        return binary.first(length);
    }

    Document::Node node() {
        Document::Node node;
        json.object([&](std::string_view key) {
            if (key == "name") {
                node.name = json.string();
            } else if (key == "matrix") {
                node.matrix = numbers();
            } else if (key == "rotation") {
                node.rotation = numbers();
            } else if (key == "translation") {
                node.translation = numbers();
            } else if (key == "scale") {
                node.scale = numbers();
            } else if (key == "children") {
                node.children = integers();
            } else if (key == "mesh") {
                node.mesh = json.integer();
            } else if (key == "skin") {
                node.skin = json.integer();
            } else {
                json.skip();
            }
        });
        return node;
    }

    std::vector<Document::Primitive> mesh() {
        std::vector<Document::Primitive> primitives;
        json.object([&](std::string_view key) {
            if (key == "primitives") {
                each(primitives, &DocumentReader::primitive);
            } else {
                json.skip();
            }
        });
        return primitives;
    }

    Document::Primitive primitive() {
        Document::Primitive primitive;
        json.object([&](std::string_view key) {
            if (key == "attributes") {
                // The pair makes a string of its own from the name, which is a mere view that
                // would not last.
                json.object([&](std::string_view name) { primitive.attributes.emplace_back(name, json.integer()); });
            } else if (key == "indices") {
                primitive.indices = json.integer();
            } else if (key == "material") {
                primitive.material = json.integer();
            } else if (key == "mode") {
                // Other modes are read without complaint and refused in `addPart`, so they do no
                // harm in a mesh that no placed node uses.
                primitive.mode = json.integer();
            } else {
                json.skip();
            }
        });
        return primitive;
    }

    Document::Skin skin() {
        Document::Skin skin;
        json.object([&](std::string_view key) {
            if (key == "joints") {
                skin.joints = integers();
            } else if (key == "inverseBindMatrices") {
                skin.inverseBindMatrices = json.integer();
            } else {
                json.skip();
            }
        });
        return skin;
    }

    Document::Animation animation() {
        Document::Animation animation;
        json.object([&](std::string_view key) {
            if (key == "name") {
                animation.name = json.string();
            } else if (key == "channels") {
                each(animation.channels, &DocumentReader::channel);
            } else if (key == "samplers") {
                each(animation.samplers, &DocumentReader::sampler);
            } else if (key == "extras" && json.isNext('{')) {
                // Extras may be any JSON value; one that is not an object goes to `skip` below.
                extras(animation);
            } else {
                json.skip();
            }
        });
        return animation;
    }

    /// `"loop": true` and `"events": [{"time": 0.25, "method": "playFootstepSound"}]`; other extras are ignored.
    void extras(Document::Animation& animation) {
        json.object([&](std::string_view key) {
            // The value has to be of the right kind as well: `"loop": 1` is skipped and leaves the
            // clip unlooped.
            if (key == "loop" && (json.isNext('t') || json.isNext('f'))) {
                animation.loop = json.boolean();
            } else if (key == "events" && json.isNext('[')) {
                json.array([&] { animation.events.push_back(event()); });
            } else {
                json.skip();
            }
        });
    }

    ClipEvent event() {
        ClipEvent event;
        bool timed = false, named = false;
        // `object` would fail on anything else too, but would only say that the description is
        // damaged.
        require(json.isNext('{'), "an event needs a time and a method");
        json.object([&](std::string_view key) {
            if (key == "time") {
                event.time = float(json.number());
                timed = true;
            } else if (key == "method") {
                event.method = json.string();
                named = true;
            } else {
                json.skip();
            }
        });
        // Unlike other odd extras, an event that lacks one of the two stops the reading.
        require(timed && named, "an event needs a time and a method");
        return event;
    }

    Document::Channel channel() {
        Document::Channel channel;
        // Set by the path, not by the node: a target without a path is refused below.
        bool aimed = false;
        json.object([&](std::string_view key) {
            if (key == "sampler") {
                channel.sampler = json.integer();
            } else if (key == "target") {
                json.object([&](std::string_view part) {
                    if (part == "node") {
                        channel.node = json.integer();
                    } else if (part == "path") {
                        const std::string path = json.string();
                        // Whatever is not one of the three names compared here counts as scale.
                        channel.path = path == "translation" ? Document::Path::Translation
                                       : path == "rotation"  ? Document::Path::Rotation
                                       : path == "weights"   ? Document::Path::Weights
                                                             : Document::Path::Scale;
                        aimed = true;
                    } else {
                        json.skip();
                    }
                });
            } else {
                json.skip();
            }
        });
        require(channel.sampler >= 0 && aimed, "an animation channel lacks its sampler or target");
        return channel;
    }

    Document::Sampler sampler() {
        Document::Sampler sampler;
        json.object([&](std::string_view key) {
            if (key == "input") {
                sampler.input = json.integer();
            } else if (key == "output") {
                sampler.output = json.integer();
            } else if (key == "interpolation") {
                const std::string interpolation = json.string();
                // Linear is also what glTF assumes when the member is missing.
                sampler.interpolation = interpolation == "STEP"          ? Document::Interpolation::Step
                                        : interpolation == "CUBICSPLINE" ? Document::Interpolation::Spline
                                                                         : Document::Interpolation::Linear;
            } else {
                json.skip();
            }
        });
        require(sampler.input >= 0 && sampler.output >= 0, "an animation sampler lacks its input or output");
        return sampler;
    }

    Document::Material material() {
        Document::Material material;
        json.object([&](std::string_view key) {
            if (key == "name") {
                material.name = json.string();
            } else if (key == "alphaMode") {
                // Both MASK and BLEND make the material blended; without this member it stays
                // opaque.
                material.blended = json.string() != "OPAQUE";
            } else if (key == "doubleSided") {
                material.doubleSided = json.boolean();
            } else if (key == "emissiveFactor") {
                material.emissiveFactor = numbers();
            } else if (key == "extensions") {
                json.object([&](std::string_view name) {
                    // The extension's presence is enough. The name is compared before the skip,
                    // which may overwrite an escaped key.
                    material.unlit |= name == "KHR_materials_unlit";
                    json.skip();
                });
            } else if (key == "pbrMetallicRoughness") {
                surface(material);
            } else {
                json.skip();
            }
        });
        return material;
    }

    void surface(Document::Material& material) {
        json.object([&](std::string_view key) {
            if (key == "baseColorFactor") {
                material.baseColorFactor = numbers();
            } else if (key == "baseColorTexture") {
                // The texture is an object of its own, of which only the index is kept. Which set
                // of coordinates it asks for is skipped; `addVertices` reads the first set.
                json.object([&](std::string_view part) {
                    if (part == "index") {
                        material.baseColorTexture = json.integer();
                    } else {
                        json.skip();
                    }
                });
            } else {
                json.skip();
            }
        });
    }

    // A texture without a source gives -1, which throws only when a material uses the texture.
    int texture() { return indexIn("source"); }

    int image() {
        bool elsewhere = false;
        int view = -1;
        json.object([&](std::string_view key) {
            if (key == "bufferView") {
                view = json.integer();
            } else {
                elsewhere |= key == "uri";
                json.skip();
            }
        });
        // A picture named by address would have to be fetched from elsewhere, so only one in a
        // buffer view will do.
        require(!elsewhere && view >= 0, "a model's pictures must lie in its file");
        return view;
    }

    std::vector<int> scene() {
        std::vector<int> roots;
        json.object([&](std::string_view key) {
            if (key == "nodes") {
                roots = integers();
            } else {
                json.skip();
            }
        });
        return roots;
    }

    /// An object's one index that matters, or -1.
    int indexIn(std::string_view name) {
        // Stays -1 when the member is missing; of two members with the same name the last one
        // counts.
        int index = -1;
        json.object([&](std::string_view key) {
            if (key == name) {
                index = json.integer();
            } else {
                json.skip();
            }
        });
        return index;
    }

    JsonReader json;
    std::span<const unsigned char> binary;
    Document document;
};

// Copies the bytes, because the place need not be aligned for a word. glTF stores them
// little-endian and they are taken as they are, which counts on a machine of that order. The
// caller checks that the word lies within the text.
template <class Word>
Word wordAt(std::string_view bytes, std::size_t at) {
    Word value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

/// Splits a binary glTF file into its description and its binary chunk, which is a view of `bytes`.
Document readContainer(std::string_view bytes) {
    // 12 bytes of file header and 8 of the first chunk's header; below that, the words read next
    // would lie outside the text.
    require(bytes.size() >= 20 && bytes.substr(0, 4) == "glTF", "not a binary glTF file");
    require(wordAt<std::uint32_t>(bytes, 4) == 2, "an unknown glTF version");
    const std::size_t length = wordAt<std::uint32_t>(bytes, 8);
    require(length <= bytes.size() && length >= 20, "the file is cut short");
    // Whatever follows the stated length is ignored, and later checks measure against that length.
    bytes = bytes.substr(0, length);
    const std::size_t jsonLength = wordAt<std::uint32_t>(bytes, 12);
    // Subtracting from the length, known to be at least 20, cannot wrap, while adding 20 to a
    // length from the file could on some machines.
    require(bytes.substr(16, 4) == "JSON" && jsonLength <= length - 20, "the file is cut short");
    const std::string_view json = bytes.substr(20, jsonLength);

    std::span<const unsigned char> binary;
    const std::size_t next = 20 + jsonLength;
    // With fewer than 8 bytes left there is no room for another chunk header, and the binary chunk
    // stays empty. With a length of 100 and 60 bytes of JSON, `next` is 80 and the chunk may hold
    // up to 12 bytes.
    if (length - next >= 8) {
        const std::size_t binaryLength = wordAt<std::uint32_t>(bytes, next);
        // The tag ends in a zero byte, so its length is given; a plain literal would be measured
        // as three characters.
        require(bytes.substr(next + 4, 4) == std::string_view("BIN\0", 4) && binaryLength <= length - next - 8,
                "the file is cut short");
        binary = {reinterpret_cast<const unsigned char*>(bytes.data()) + next + 8, binaryLength};
    }
    return DocumentReader(json, binary).read();
}

Mat4 mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0].x = -1;
    // The right mirror takes a mirrored point back to the file's space and the left one mirrors
    // the result. Since the mirror undoes itself, the product of two mirrored matrices is the
    // mirrored product, and parents, nodes and bind poses keep fitting together.
    return mirror * matrix * mirror;
}

Vec4 toVec4(std::span<const double> numbers, Vec4 fallback) {
    // Missing numbers keep the fallback and those past the fourth are dropped: three scale numbers
    // with a fallback of 1 leave w at 1.
    for (int index = 0; index < std::min(4, int(numbers.size())); ++index) fallback[index] = float(numbers[index]);
    return fallback;
}

Color fromLinear(Vec4 linear) {
    const Vec3 shown = glm::convertLinearToSRGB(Vec3(linear));
    // Alpha is no colour and passes unconverted.
    return {shown.r, shown.g, shown.b, linear.a};
}

template <class Stored>
void readNumbers(const unsigned char* bytes, std::size_t count, bool normalized, float* into) {
    for (std::size_t index = 0; index < count; ++index) {
        Stored value;
        std::memcpy(&value, bytes + index * sizeof value, sizeof value);
        // Normalised whole numbers are divided by the type's largest: an unsigned byte 255 becomes
        // 1 and 51 becomes 0.2. Others keep their value, as joint numbers must.
        into[index] = normalized ? float(double(value) / std::numeric_limits<Stored>::max()) : float(value);
    }
}

/// Converts `count` numbers that lie one after the other.
void readNumbers(const unsigned char* bytes, std::size_t count, const Document::Accessor& accessor, float* into) {
    switch (accessor.componentType) {
        case BYTE: return readNumbers<std::int8_t>(bytes, count, accessor.normalized, into);
        case UNSIGNED_BYTE: return readNumbers<std::uint8_t>(bytes, count, accessor.normalized, into);
        case SHORT: return readNumbers<std::int16_t>(bytes, count, accessor.normalized, into);
        case UNSIGNED_SHORT: return readNumbers<std::uint16_t>(bytes, count, accessor.normalized, into);
        // glTF normalises bytes and shorts only, so the flag is not passed on here or for floats.
        case UNSIGNED_INT: return readNumbers<std::uint32_t>(bytes, count, false, into);
        case FLOAT: return readNumbers<float>(bytes, count, false, into);
        default: throw std::runtime_error("unknown number type");
    }
}

/// The numbers behind an accessor.
struct Table {
    // Row after row without gaps, whatever the stride was in the file.
    std::vector<float> numbers;
    // Never 0, as `size` divides by it; a table for a missing attribute therefore has no rows
    // instead of failing.
    std::size_t width = 1;

    std::size_t size() const { return numbers.size() / width; }
    /// The first four numbers of a row; `fallback` fills in for a missing row or column.
    Vec4 row(std::size_t index, Vec4 fallback = Vec4(0)) const {
        // A missing attribute is an empty table, so each vertex gets the fallback without a case
        // of its own.
        if (index >= size()) return fallback;
        for (std::size_t column = 0; column < std::min<std::size_t>(4, width); ++column) {
            // `fallback` is the function's own copy, so it serves as the result: a row (0.5, 1)
            // over zeros gives (0.5, 1, 0, 0).
            fallback[int(column)] = numbers[index * width + column];
        }
        return fallback;
    }
};

// Builds one model from a document that it refers to but does not copy, so the document must live
// until `read` is done. The model is moved out at the end, so a reader serves once.
class Reader {
public:
    explicit Reader(const Document& source)
        : source(source),
          placeOf(source.nodes.size(), -1),
          keys(LoadedAssets::exists() ? LoadedAssets::get().keys : ownKeys) {}

    Model read() {
        // Materials come first because `addMesh` looks them up by the same index as in the file.
        for (const auto& material : source.materials) materials.push_back(readMaterial(material));

        // Throws when the file has no scenes or the chosen one does not exist.
        const std::vector<int>& roots = source.scenes.at(source.scene);
        // Node 0 is the root of the model. The scene's first root takes that place if it can;
        // otherwise a blank node is put there and all roots go below it.
        if (roots.empty() || !canStandForModel(roots[0])) model.nodes.emplace_back();
        // Only a first root that stands for the model finds the list empty and gets no parent;
        // later roots become children of node 0.
        for (const int root : roots) addNode(root, model.nodes.empty() ? -1 : 0);

        for (std::size_t index = 0; index < source.nodes.size(); ++index) {
            // This waits until all nodes are placed, since a skin may name bones that come later
            // in the file. Nodes outside the scene have no place and their meshes are left out.
            if (placeOf[index] >= 0) addMesh(source.nodes[index], model.nodes[placeOf[index]]);
        }
        // Tracks name their target node, so the names that `addNode` gives must be final by now.
        for (const auto& animation : source.animations) model.clips.push_back(readClip(animation));
        return std::move(model);
    }

private:
    /// Where an accessor's rows lie in its buffer, checked.
    struct Rows {
        // `first` points into the buffer; `stride` is in bytes, `width` in numbers.
        const unsigned char* first;
        std::size_t count, stride, width;
    };

    Rows rowsOf(int index) const {
        const Document::Accessor& accessor = source.accessors.at(index);
        const Document::BufferView& view = source.bufferViews.at(accessor.bufferView);
        const std::span<const unsigned char> bytes = source.buffers.at(view.buffer);
        const std::size_t size = componentSize(accessor.componentType), width = accessor.width;
        // Three floats take 12 bytes when packed; interleaved with other attributes they may lie
        // 32 apart.
        const std::size_t stride = view.byteStride == 0 ? size * width : view.byteStride;
        // Bounding each number by the buffer's size first keeps the sum and the product below from
        // wrapping in 64 bits, which could let a bad accessor through.
        require(size > 0 && stride % size == 0 &&
                    std::max({accessor.count, accessor.byteOffset, view.byteOffset}) <= bytes.size(),
                "bad accessor");
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // With no rows, `count - 1` would wrap to a huge number.
        if (accessor.count > 0) {
            // The last row needs its own bytes but not the gap after it: three rows of 12 bytes at
            // a stride of 32 take 2 * 32 + 12 = 76 bytes, not 96.
            require(start + (accessor.count - 1) * stride + size * width <= bytes.size(),
                    "an accessor runs past its buffer");
        }
        return {bytes.data() + start, accessor.count, stride, width};
    }

    Table table(int index) const {
        const Document::Accessor& accessor = source.accessors.at(index);
        const Rows rows = rowsOf(index);
        Table result{std::vector<float>(rows.count * rows.width), rows.width};
        const bool packed = rows.stride == rows.width * componentSize(accessor.componentType);
        // Rows without gaps are converted in one go; otherwise each row is, which steps over the
        // bytes that belong to other attributes.
        if (packed) {
            readNumbers(rows.first, rows.count * rows.width, accessor, result.numbers.data());
        } else {
            for (std::size_t row = 0; row < rows.count; ++row) {
                readNumbers(rows.first + row * rows.stride, rows.width, accessor, &result.numbers[row * rows.width]);
            }
        }
        return result;
    }

    /// Vertex numbers, which a float would round beyond 16 million.
    std::vector<std::uint32_t> indices(int index) const {
        const Document::Accessor& accessor = source.accessors.at(index);
        const Rows rows = rowsOf(index);
        // The loop reads one number per row, so wider rows would lose the rest.
        require(rows.width == 1, "indices come one to a row");
        std::vector<std::uint32_t> result(rows.count);
        for (std::size_t row = 0; row < rows.count; ++row) {
            const unsigned char* at = rows.first + row * rows.stride;
            switch (accessor.componentType) {
                case UNSIGNED_BYTE: result[row] = *at; break;
                case UNSIGNED_SHORT: result[row] = read<std::uint16_t>(at); break;
                case UNSIGNED_INT: result[row] = read<std::uint32_t>(at); break;
                default: throw std::runtime_error("indices must be unsigned whole numbers");
            }
        }
        return result;
    }

    // Copies the bytes, as the chunk is a view into the file's text and need not be aligned for
    // `Stored`.
    template <class Stored>
    static Stored read(const unsigned char* bytes) {
        Stored value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    Table attribute(const Document::Primitive& primitive, std::string_view name) const {
        const int index = primitive.attribute(name);
        // A missing attribute is no error here: the empty table makes `row` return its fallback
        // throughout.
        return index < 0 ? Table{} : table(index);
    }

    TexturePtr readTexture(int index) const {
        // A texture leads to its image and that to a buffer view; a wrong index at any of the
        // three steps throws.
        const Document::BufferView& view = source.bufferViews.at(source.images.at(source.textures.at(index)));
        const std::span<const unsigned char> bytes = source.buffers.at(view.buffer);
        // The first test keeps the subtraction in the second from wrapping.
        require(view.byteOffset <= bytes.size() && view.byteLength <= bytes.size() - view.byteOffset,
                "a picture runs past its buffer");
        auto picture = Picture::decode(bytes.subspan(view.byteOffset, view.byteLength));
        require(picture.has_value(), "damaged texture");
        // The file's texture samplers are skipped, so pictures repeat, which is glTF's default.
        return Texture::create(std::move(*picture), {.mipmaps = true, .repeat = true});
    }

    MaterialPtr readMaterial(const Document::Material& from) const {
        auto material = std::make_shared<Material>();
        material->name = from.name;
        material->blended = from.blended;
        // Without a factor the colour is white, which leaves the texture as it is.
        material->color = fromLinear(toVec4(from.baseColorFactor, Vec4(1)));
        // An opaque material ignores alpha in glTF, so whatever the factor says is overruled.
        if (!material->blended) material->color.a = 1;
        // Without a factor the fallback is black: no glow.
        material->emission = fromLinear(toVec4(from.emissiveFactor, Vec4(0, 0, 0, 1)));
        material->unlit = from.unlit;
        material->doubleSided = from.doubleSided;
        if (from.baseColorTexture >= 0) material->mainTexture = readTexture(from.baseColorTexture);
        return material;
    }

    static ModelNode readPlacement(const Document::Node& from) {
        ModelNode node;
        node.name = from.name;
        // A full matrix takes precedence; a list of any other length is passed over and the
        // separate parts are used.
        if (from.matrix.size() == 16) {
            // Both glTF and glm store matrices column by column, so the numbers need no
            // transposing.
            const Mat4 matrix = mirrored(Mat4(glm::make_mat4(from.matrix.data())));
            const glm::mat3 axes(matrix);
            node.position = matrix[3];
            // The columns are the images of the axes, so their lengths are the scale.
            node.scale = Vec3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
            // A mirroring matrix is no rotation, so one axis takes the sign. Axes (-1, 0, 0), (0,
            // 1, 0), (0, 0, 1) give a scale of (-1, 1, 1) and, after the division below, no turn.
            if (glm::determinant(axes) < 0) node.scale.x *= -1;
            node.rotation = glm::mat3(axes[0] / node.scale.x, axes[1] / node.scale.y, axes[2] / node.scale.z);
        } else {
            const Vec4 turn = toVec4(from.rotation, Vec4(0, 0, 0, 1)) * MIRROR_ROTATION;
            node.position = toVec4(from.translation, Vec4(0)) * MIRROR_POINT;
            // The file puts w last, while the constructor takes it first.
            node.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
            node.scale = toVec4(from.scale, Vec4(1));
        }
        return node;
    }

    /// A rigid node that stays at the origin needs no object of its own.
    bool canStandForModel(int index) const {
        // A skinned node is kept apart, and so is an animated one, whose clip would otherwise move
        // the model's root.
        if (source.nodes.at(index).skin >= 0) return false;
        for (const auto& animation : source.animations) {
            for (const auto& channel : animation.channels) {
                if (channel.node == index) return false;
            }
        }
        const ModelNode node = readPlacement(source.nodes.at(index));
        // Compared exactly, so a root that is off by the least rounding keeps a node of its own
        // below a blank one.
        return composeMatrix(node.position, node.rotation, node.scale) == Mat4(1);
    }

    void addNode(int index, int parent) {
        // The place is set before the children are visited, so this also stops a node that is its
        // own descendant, which would recurse without end.
        require(placeOf.at(index) < 0, "a node has two parents");
        placeOf[index] = int(model.nodes.size());
        // The reference holds only until another node is added, as the list may move in memory. It
        // must not be used in or after the loop over the children, which adds nodes.
        ModelNode& node = model.nodes.emplace_back(readPlacement(source.nodes[index]));
        node.parent = parent;
        // The first skinned node gets this fixed name, unless a node placed by now already has it;
        // later ones keep their own.
        if (source.nodes[index].skin >= 0 && model.findNode("skin") < 0) node.name = "skin";
        // Tracks find their node by name, so an unnamed one gets a name from its index in the
        // file, such as "node7".
        if (node.name.empty()) node.name = fmt::format("node{}", index);
        for (const int child : source.nodes[index].children) addNode(child, placeOf[index]);
    }

    int placed(int index) const {
        // A bone or target that the scene does not reach has no node in the model to refer to.
        require(placeOf.at(index) >= 0, "a bone or animated node is outside the scene");
        return placeOf[index];
    }

    void addVertices(const Document::Primitive& primitive, Mesh& mesh, bool skinned) const {
        const Table positions = attribute(primitive, "POSITION"), normals = attribute(primitive, "NORMAL");
        const Table uvs = attribute(primitive, "TEXCOORD_0"), colors = attribute(primitive, "COLOR_0");
        const Table joints = attribute(primitive, "JOINTS_0"), weights = attribute(primitive, "WEIGHTS_0");
        // The positions decide how many vertices there are; a shorter attribute is filled up with
        // fallbacks.
        mesh.vertices.reserve(mesh.vertices.size() + positions.size());
        if (skinned) mesh.skin.reserve(mesh.vertices.capacity());
        // Neighbouring vertices mostly share a face's colour, whose conversion costs more than the rest of a vertex.
        Vec4 lastColor;
        Pixel lastPixel{};
        for (std::size_t index = 0; index < positions.size(); ++index) {
            const Vec4 color = colors.row(index, Vec4(1));
            // For the first vertex `lastColor` holds nothing meaningful yet, hence the test of the
            // index.
            if (index == 0 || color != lastColor) {
                lastColor = color;
                lastPixel = toPixel(fromLinear(color));
            }
            mesh.vertices.push_back(
                {positions.row(index) * MIRROR_POINT, normals.row(index) * MIRROR_POINT, uvs.row(index), lastPixel});
            if (!skinned) continue;
            // These are places in the skin's joint list, which `addSkin` keeps in the same order
            // in `node.bones`.
            const glm::u16vec4 bone(joints.row(index));
            const Vec4 weight = weights.row(index);
            // Pushed once per vertex, so `skin` stays in step with `vertices`.
            mesh.skin.push_back({{bone.x, bone.y, bone.z, bone.w}, {weight.x, weight.y, weight.z, weight.w}});
        }
    }

    void addPart(const Document::Primitive& primitive, Mesh& mesh, bool skinned) const {
        require(primitive.mode == TRIANGLES && primitive.indices >= 0, "not indexed triangles");
        // All parts share the mesh's vertex list, while the file counts each primitive's vertices
        // from 0. `first` is taken before the new ones are added.
        const std::size_t first = mesh.vertices.size();
        addVertices(primitive, mesh, skinned);
        auto& indices = mesh.parts.emplace_back(this->indices(primitive.indices));
        for (std::uint32_t& index : indices) {
            // The new vertices are in the list already, so its size is the end of this part's
            // range. With 24 vertices before it, index 3 becomes 27.
            require(first + index < mesh.vertices.size(), "a triangle has no such vertex");
            index += std::uint32_t(first);
        }
        // The loop below reads three corners at a time and would run past the end of an incomplete
        // triangle.
        require(indices.size() % 3 == 0, "an unfinished triangle");
        for (std::size_t corner = 0; corner < indices.size(); corner += 3) {
            // Mirroring turns a triangle's front to its back; swapping two corners, 0 1 2 to 0 2
            // 1, turns it round again.
            std::swap(indices[corner + 1], indices[corner + 2]);
        }
    }

    void addSkin(const Document::Skin& skin, Mesh& mesh, ModelNode& node) const {
        for (const int joint : skin.joints) node.bones.push_back(placed(joint));
        // Without matrices in the file the bind poses are identities, as glTF has it.
        mesh.bindPoses.assign(node.bones.size(), Mat4(1));
        if (skin.inverseBindMatrices < 0) return;
        const Table matrices = table(skin.inverseBindMatrices);
        // Checked up front, because `make_mat4` reads 16 numbers from a bare pointer. Extra
        // matrices are ignored.
        require(matrices.numbers.size() >= 16 * node.bones.size(), "too few bind poses");
        for (std::size_t bone = 0; bone < node.bones.size(); ++bone) {
            mesh.bindPoses[bone] = mirrored(Mat4(glm::make_mat4(&matrices.numbers[16 * bone])));
        }
    }

    void addMesh(const Document::Node& from, ModelNode& node) const {
        if (from.mesh < 0) return;
        Mesh mesh;
        bool hasNormals = true;
        for (const auto& primitive : source.meshes.at(from.mesh)) {
            addPart(primitive, mesh, from.skin >= 0);
            // One primitive without normals is enough to have them worked out for the whole mesh,
            // because its vertices were given zeros.
            hasNormals &= primitive.attribute("NORMAL") >= 0;
            // One material per part in the same order, which is how the two are matched; a part
            // without one gets the standard material.
            node.materials.push_back(primitive.material < 0 ? Material::standard() : materials.at(primitive.material));
        }
        if (from.skin >= 0) addSkin(source.skins.at(from.skin), mesh, node);
        if (!hasNormals) mesh.recalculateNormals();
        // Needs the finished vertex list, so it comes after all parts.
        mesh.recalculateBounds();
        node.mesh = std::make_shared<const Mesh>(std::move(mesh));
    }

    Track readTrack(const Document::Channel& channel, const Document::Sampler& sampler) {
        using enum Track::Property;
        Track track;
        // Goes by the name in the model, not in the file, since `addNode` may have changed it.
        track.target = model.nodes[placed(channel.node)].name;
        track.property = channel.path == Document::Path::Translation ? Position
                         : channel.path == Document::Path::Rotation  ? Rotation
                                                                     : Scale;
        track.stepped = sampler.interpolation == Document::Interpolation::Step;

        // A spline stores each value between its two tangents, which are dropped.
        const std::size_t spacing = sampler.interpolation == Document::Interpolation::Spline ? 3 : 1;
        track.times = timesOf(sampler.input);
        track.values = valuesOf(sampler.output, spacing, track.property);
        // `readClip` takes the last time of each track, so an empty one must not get through, and
        // each time needs exactly one value.
        require(!track.times.empty() && track.values.size() == track.times.size(), "keys and times do not match");
        return track;
    }

    /// The baker stores equal keys once in a file, and the tracks that refer to them share them here too.
    SharedKeys<float> timesOf(int accessor) {
        // Finds the entry or makes an empty one in a single lookup; only a new entry has its keys
        // read.
        auto [known, isNew] = timesRead.try_emplace(accessor);
        if (isNew) {
            const Table times = table(accessor);
            std::vector<float> keys(times.size());
            for (std::size_t key = 0; key < keys.size(); ++key) keys[key] = times.row(key).x;
            // The member is written with `this`, as the local `keys` hides it.
            known->second = this->keys.share(std::move(keys));
        }
        return known->second;
    }

    SharedKeys<Vec4> valuesOf(int accessor, std::size_t spacing, Track::Property property) {
        // The accessor alone would not do as the key: the same numbers are mirrored differently
        // for positions and rotations, and picked differently for splines.
        auto [known, isNew] = valuesRead.try_emplace({accessor, spacing, property});
        if (isNew) {
            const Vec4 mirror = property == Track::Property::Position   ? MIRROR_POINT
                                : property == Track::Property::Rotation ? MIRROR_ROTATION
                                                                        : Vec4(1);
            const Table values = table(accessor);
            require(values.size() % spacing == 0, "keys and times do not match");
            std::vector<Vec4> keys(values.size() / spacing);
            for (std::size_t key = 0; key < keys.size(); ++key) {
                // `spacing / 2` is 0 for plain keys and 1 for splines: their key 2 comes from row
                // 7, between the tangents in rows 6 and 8.
                keys[key] = values.row(key * spacing + spacing / 2) * mirror;
            }
            known->second = this->keys.share(std::move(keys));
        }
        return known->second;
    }

    ClipPtr readClip(const Document::Animation& animation) {
        auto clip = std::make_shared<Clip>();
        clip->name = animation.name;
        clip->tracks.reserve(animation.channels.size());
        for (const auto& channel : animation.channels) {
            // A track has no property for morph weights, so such channels are left out before
            // their sampler is looked at.
            if (channel.path == Document::Path::Weights) continue;
            clip->tracks.push_back(readTrack(channel, animation.samplers.at(channel.sampler)));
            // The clip lasts as long as its longest track. This takes the last key as the latest,
            // since glTF wants times in rising order.
            clip->length = std::max(clip->length, clip->tracks.back().times.back());
        }
        clip->loop = animation.loop;
        clip->events = animation.events;
        // Events are put in order of time; those at the same time keep the file's order.
        std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
        return clip;
    }

    const Document& source;
    // -1 marks a node that the scene has not reached.
    std::vector<int> placeOf;  ///< each source node's index in the model
    std::vector<MaterialPtr> materials;
    Model model;
    KeyPool ownKeys;  ///< without a running engine
    // Refers to the pool of the loaded assets when that exists, so equal keys can be shared beyond
    // this model; otherwise to `ownKeys`.
    KeyPool& keys;
    std::map<int, SharedKeys<float>> timesRead;
    std::map<std::tuple<int, std::size_t, Track::Property>, SharedKeys<Vec4>> valuesRead;
};

}  // namespace

Model readGltf(const std::filesystem::path& file) {
    const std::string bytes = readAsset(file);
    // The document is a temporary that lives to the end of this statement, long enough for the
    // reader that refers to it. `bytes` must stay a named variable, as the document's buffers are
    // views of it.
    return Reader(readContainer(bytes)).read();
}

}  // namespace qm
