/*
 * Reads one recipe line into settings, and later builds geometry from them. The constructor takes
 * the first word as the kind or shape, then offers each further word to the placing, repeating,
 * painting and styling readers in turn; the one that knows the word also reads its arguments.
 * Repeats multiply `copies` on the spot, so their order on the line matters. `sculpt` deforms,
 * shades, textures and places the solid, and leaves paint and copies to its caller.
 */
#include "bake/models/part.h"

#include <cmath>

namespace qm::modelling {
namespace {

// A limit for one line, all its repeats multiplied together.
constexpr size_t MOST_COPIES = 5000;

/// Projects a texture along the axis that each face looks down most, upright and unmirrored from outside.
void mapTexture(Sculpt& sculpt, float metres) {
    const auto [low, high] = sculpt.extent();
    // Without a given size each axis is divided by its own extent, so the texture fits the shape
    // once. The floor avoids dividing by zero on a flat shape.
    const Vec3 size = metres > 0 ? Vec3(metres) : glm::max(high - low, Vec3(1e-6f));
    for (Face& face : sculpt.faces) {
        const Vec3 normal = face.areaNormal();
        const Vec3 facing = glm::abs(normal);
        for (Corner& corner : face.corners) {
            const Vec3 p = (corner.position - low) / size;
            // Sloping faces count as top or bottom only if y outweighs both other axes; a tie goes
            // to a side. On the sides v runs downwards: the highest point has p.y = 1 and so v =
            // 0.
            if (facing.y > std::max(facing.x, facing.z))
                corner.uv = {1 - p.x, p.z};
            else if (facing.x > facing.z)
                corner.uv = {normal.x > 0 ? p.z : 1 - p.z, 1 - p.y};
            else
                corner.uv = {normal.z > 0 ? 1 - p.x : p.x, 1 - p.y};
        }
    }
}

// Winding and normals have to turn together, or the face would look one way and be lit from the
// other. The argument is a copy, so the caller keeps its own.
Sculpt insideOut(Sculpt sculpt) {
    for (Face& face : sculpt.faces) face.flip();
    sculpt.forEachCorner([](Corner& corner) { corner.normal = -corner.normal; });
    return sculpt;
}

/// Spreads points evenly but irregularly over the unit square around the origin.
Vec2 scatterPoint(int index, Vec3 seed) {
    // Multiples of a fixed step, wrapped by `fract`, spread the points; the noise only shifts the
    // start and jitters each point a little. The two salts never meet, as one is 0 or more and the
    // other -2 or less.
    const Vec2 even = Vec2(0.7548777f, 0.5698403f) * float(index) + noiseAt(seed);
    return glm::fract(even + 0.06f * Vec2(noiseAt(seed, index), noiseAt(seed, -index - 2))) - 0.5f;
}

}  // namespace

// A colour of the palette is tried after placing and repeating words but before styling ones, so a
// colour that shares its name with a styling word wins.
Part::Part(Line& line, const Palette& palette) {
    const std::string head = line.word();
    if (head == "group") {
        kind = Kind::Group;
    } else if (head == "node" || head == "use") {
        kind = head == "use" ? Kind::Use : Kind::Joint;
        name = line.word();
    } else if (auto found = readSolid(head, line)) {
        solid = *found;
        // Only a default: a later `stripes` on the line replaces it.
        if (solid.banded) pattern = Pattern::Bands;
    } else {
        line.fail("'" + head + "' is not a shape");
    }
    if (line.hasChildren() && (kind == Kind::Solid || kind == Kind::Use))
        line.fail("only a group or a node has lines under it");

    while (!line.atEnd()) {
        const std::string word = line.word();
        if (readPlacing(word, line) || readRepeat(word, line) || readPaint(word, line, palette)) continue;
        if (!readStyling(word, line)) line.fail("'" + word + "' is neither a colour of the palette nor a keyword");
        // Checked after the word is read, so that an unknown word gets the other message whatever
        // the kind of the line.
        if (kind != Kind::Solid) line.fail("'" + word + "' only applies to a shape");
    }
    if (copies.size() > MOST_COPIES) line.fail("too many copies");
}

// Like the other readers, returns false without touching the line if the word is not its own, so
// that the next reader can try it. A repeated word overrides the earlier one.
bool Part::readPlacing(const std::string& word, Line& line) {
    if (word == "at" || word == "on") {
        position = line.vec3();
        resting = word == "on";
    } else if (word == "pitch")
        degrees.x = line.number();
    else if (word == "yaw")
        degrees.y = line.number();
    else if (word == "roll")
        degrees.z = line.number();
    else if (word == "scale")
        scale = line.size();
    else
        return false;
    return true;
}

// Each word multiplies the copies made so far. `mirror xz` doubles them twice, to four: the
// original, one flipped in x, one in z and one in both.
bool Part::readRepeat(const std::string& word, Line& line) {
    if (word == "mirror") {
        for (char axis : line.word()) {
            if (axis < 'x' || axis > 'z') line.fail("'mirror' takes the axes x, y and z, as in 'mirror xz'");
            Vec3 flip(1);
            flip[axis - 'x'] = -1;
            repeat(2, [&](int i) { return placement(Vec3(0), Vec3(0), i == 0 ? Vec3(1) : flip); });
        }
    } else if (word == "repeat" || word == "row") {
        const int count = line.count();
        const Vec3 step = line.vec3();
        // A row is centred on the original place: a count of 4 gives offsets of -1.5, -0.5, 0.5
        // and 1.5 steps. A `repeat` starts at the original and runs one way.
        const float first = word == "row" ? float(1 - count) / 2 : 0;
        repeat(count, [&](int i) { return placement(step * (first + float(i))); });
    } else if (word == "ring" || word == "fan") {
        const int count = line.count();
        // Without an angle the copies share a full turn, so 6 of them stand 60 degrees apart.
        const float step = line.numberOr(360 / float(count));
        const Vec3 axis = word == "ring" ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        repeat(count, [&](int i) { return placement(Vec3(0), axis * step * float(i)); });
    } else if (word == "scatter") {
        const int count = line.count();
        const Vec2 area = line.vec2();
        // Uses the position read so far, so `at` or `on` must come before `scatter` for the copies
        // to turn about their own place rather than the origin.
        const Vec3 pivot = position.value_or(Vec3(0));
        // The layout follows from the pivot, count and area alone: it is the same on each bake,
        // but changing one of them reshuffles all the points.
        const Vec3 seed = pivot + Vec3(area.x, count, area.y);
        repeat(count, [&](int i) {
            const Vec2 spot = scatterPoint(i, seed) * area;
            const Vec3 turn(0, 180 * noiseAt(seed + 1.f, i), 0);
            // Brings the pivot to the origin, so that turning and resizing (to 0.8 to 1.2 times)
            // happen in place, then carries it to its spot.
            return placement(pivot + Vec3(spot.x, 0, spot.y), turn, Vec3(1 + 0.2f * noiseAt(seed + 2.f, i))) *
                   placement(-pivot);
        });
    } else {
        return false;
    }
    return true;
}

bool Part::readPaint(const std::string& word, Line& line, const Palette& palette) {
    if (palette.has(word))
        colors.push_back(word);
    else if (word == "swap") {
        // Needs its own statement: in an assignment the right side is evaluated first, which would
        // read the two names in reverse.
        const std::string from = palette.readName(line);
        swaps[from] = palette.readName(line);
    } else if (word == "glow" || word == "glass")
        material = word;
    else if (word == "material")
        material = line.word();
    else if (word == "vary")
        vary = line.number();
    else
        return false;
    return true;
}

// Out-of-range values are pulled in rather than refused for `sides`, at least 3, and `arc`, at
// most 360.
bool Part::readStyling(const std::string& word, Line& line) {
    if (word == "round")
        styling.round = line.positive();
    else if (word == "sides")
        styling.sides = std::max(3, line.count());
    else if (word == "arc")
        styling.arc = std::min(line.positive(), 360.f);
    else if (word == "gap")
        styling.gap = line.positive();
    else if (word == "tip")
        styling.tip = line.number();
    else if (word == "curve")
        styling.curve = line.atNumber() ? line.count() : 3;
    else if (word == "hole")
        styling.holes.push_back({line.vec2(), line.vec2()});
    else if (word == "taper") {
        taper.x = line.number();
        // One number narrows both directions alike, which is why x has to be read first.
        taper.y = line.numberOr(taper.x);
    } else if (word == "rough")
        rough = line.positive();
    else if (word == "flat")
        solid.crease = 0;
    else if (word == "smooth")
        solid.crease = 100;
    else if (word == "inside")
        inside = true;
    else if (word == "twosided")
        twoSided = true;
    else if (word == "uv")
        textureSize = line.positive();
    else if (word == "top")
        top = line.word();
    else if (word == "fade")
        fade = line.word();
    else if (word == "stripes")
        pattern = Pattern::Stripes;
    else if (word == "bands") {
        pattern = Pattern::Bands;
        if (line.atNumber()) styling.bands = line.count();
    } else
        return false;
    return true;
}

// Puts each step to the left of the existing copies, so a later word moves everything before it as
// a whole: a row of 3 followed by a ring of 4 gives 12 copies, the entire row turned four times.
void Part::repeat(int count, const std::function<Mat4(int)>& step) {
    // Once over the limit, further repeats are skipped to stop the list from multiplying; the
    // constructor then fails the line.
    if (copies.size() > MOST_COPIES) return;
    std::vector<Mat4> repeated;
    for (int i = 0; i < count; ++i)
        for (const Mat4& copy : copies) repeated.push_back(step(i) * copy);
    copies = std::move(repeated);
}

void Part::deform(Sculpt& sculpt) const {
    const auto [low, high] = sculpt.extent();
    const float height = std::max(high.y - low.y, 1e-6f);
    // Rebuilt through `add`, which merges corners that a taper to 0 brings together and drops
    // faces left without area.
    Sculpt deformed;
    for (Face face : sculpt.faces) {
        for (Corner& corner : face.corners) {
            Vec3& p = corner.position;
            // Noise depends on the position alone, so faces that share a corner move it alike and
            // no gap opens.
            const Vec3 bump(noiseAt(p, 0), noiseAt(p, 1), noiseAt(p, 2));
            const Vec2 narrowing = glm::mix(Vec2(1), taper, (p.y - low.y) / height);
            // Narrows towards the y axis through the origin, not the shape's centre. With a taper
            // of 0.5, a point at half height is scaled by 0.75.
            p = p * Vec3(narrowing.x, 1, narrowing.y) + bump * rough;
        }
        deformed.add(std::move(face));
    }
    sculpt = std::move(deformed);
}

Sculpt Part::sculpt() const {
    Sculpt result = solid.make(styling);
    deform(result);
    result.shade(solid.crease);
    // Textures are mapped before scaling, so `scale` stretches them, and before flipping, so that
    // faces still look outwards when their side is chosen.
    mapTexture(result, textureSize);
    if (inside) result = insideOut(result);
    if (twoSided) result.add(insideOut(result));

    result.transform(placement(Vec3(0), degrees, scale));
    const bool rests = position ? resting : solid.stands;
    // Comes after the turn, because resting needs the lowest point of the turned shape. A shape
    // from -0.5 to 0.5 placed `on` height 2 rises by 2.5 and spans 2 to 3; with `at` its origin
    // goes to 2.
    result.transform(placement(position.value_or(Vec3(0)) - Vec3(0, rests ? result.extent().first.y : 0, 0)));
    return result;
}

Mat4 Part::matrix() const {
    return placement(position.value_or(Vec3(0)), degrees, scale);
}

}  // namespace qm::modelling
