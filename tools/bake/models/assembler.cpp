/*
 * Turns recipe lines into coloured faces and joints of a figure by walking the lines recursively.
 * Each line becomes a part, and each copy of it gets its own Context, derived from the one around
 * it by enter. Solids end the walk and go into the figure's sculpt, while joints, used models and
 * other parts pass their context on to their children. Contexts are handed down by value or const
 * reference, so nothing that a line sets reaches its siblings.
 */
#include "bake/models/assembler.h"

#include <set>

namespace qm::modelling {
namespace {

constexpr int DEEPEST_USE = 12;
/// These only count in the model being compiled, and not in one that it uses.
const std::set<std::string> WHOLE_MODEL_WORDS{"clip", "clips", "pose", "skinned"};
/// Every shape darkens a little towards its foot, which reads as the shade where things meet.
constexpr float FOOT_SHADE = 0.87f;
// Compared with a shape's height after its transform; anything as thin as this or thinner keeps an
// even colour.
constexpr float THINNEST_SHADED = 0.025f;

/// The first colour that the lines name, without its steps.
std::string mainColor(const std::vector<Line>& lines, const RecipeBook& book, int depth) {
    // Taken by copy, because reading words consumes the line.
    for (Line line : lines) {
        std::string used;
        if (line.accept("use")) used = line.word();
        while (!line.atEnd()) {
            if (line.atNumber())
                line.number();
            else if (line.accept("swap"))
                line.word();
            else if (const std::string word = line.word(); book.palette().has(word))
                return Palette::baseName(word);
        }
        // A line that uses a known recipe is searched there and not in its children. Beyond the
        // depth limit no recipe is followed, so one that uses itself still comes to an end.
        const Node* recipe = depth < DEEPEST_USE ? book.find(used) : nullptr;
        std::string inner = mainColor(recipe ? Line::listFrom(*recipe) : line.children(), book, depth + 1);
        if (!inner.empty()) return inner;
    }
    return "";
}

}  // namespace

void Assembler::add(Line line) {
    Context context;
    if (line.accept("on")) {
        const std::string name = line.word();
        const int index = figure.find(name);
        if (index < 0) line.fail("the model has no node '" + name + "'");
        const Joint& joint = figure.joints[size_t(index)];
        context.matrix = joint.rest * placement(Vec3(0), Vec3(0), Vec3(joint.size));
        // A grip does not carry shapes itself: they are placed in its space but bound to its
        // parent.
        context.joint = joint.isGrip ? joint.parent : index;
    }
    add(line, context);
}

void Assembler::add(Line line, const Context& outer) {
    if (WHOLE_MODEL_WORDS.contains(line.peek())) return;
    const Part part(line, book.palette());
    // Built once and then passed by value, since addSolid transforms and colours its own copy.
    const Sculpt solid = part.kind == Part::Kind::Solid ? part.sculpt() : Sculpt();
    for (int copy = 0; copy < int(part.copies.size()); ++copy) {
        Context context = enter(part, copy, outer);
        if (part.kind == Part::Kind::Solid) {
            addSolid(part, solid, context, line);
            continue;
        }
        // The copy's matrix is already in, so the part's own placement acts inside each copy.
        // Solids have left the loop by now and get no part.matrix() here.
        context.matrix *= part.matrix();
        if (part.kind == Part::Kind::Use) addModel(part, context, line);
        // Must come after the matrix is complete, as the joint's rest is taken from it, and before
        // the children, which are bound to the new joint.
        if (part.kind == Part::Kind::Joint) context.joint = addJoint(part.name, context);
        for (const Line& child : line.children()) add(child, context);
    }
}

Assembler::Context Assembler::enter(const Part& part, int copy, const Context& outer) const {
    Context context = outer;
    context.matrix *= part.copies[size_t(copy)];
    // Copy numbers of nested parts add up, which shifts the colours from one group to the next:
    // copy 1 inside copy 2 has number 3 and takes the second of two colours.
    context.copy += copy;
    context.brightness *= 1 + part.vary * noiseAt(Vec3(context.matrix[3]), copy);
    if (!part.colors.empty()) context.color = part.colors[size_t(context.copy) % part.colors.size()];
    if (!part.material.empty()) context.material = part.material;
    if (!part.swaps.empty()) context.swaps.push_back(part.swaps);
    return context;
}

void Assembler::addSolid(const Part& part, Sculpt sculpt, const Context& context, const Line& line) {
    // Shapes of such a material may go without a colour and are then white, while bare, glowing
    // and glass shapes must have one.
    const bool textured = !context.material.empty() && context.material != "glow" && context.material != "glass";
    if (context.color.empty() && !textured) line.fail("the shape needs a colour");
    if (sculpt.faces.empty()) line.fail("the shape has no surface");

    sculpt.transform(context.matrix);
    // Measured after the transform, so that foot, top and fade follow the model's upright axis
    // even for a shape that lies on its side.
    const auto [low, high] = sculpt.extent();
    const bool shaded = context.material.empty() && high.y - low.y > THINNEST_SHADED;
    for (Face& face : sculpt.faces) {
        std::string name = context.color;
        float brightness = context.brightness;
        if (part.pattern != Part::Pattern::None && !part.colors.empty()) {
            const int piece = part.pattern == Part::Pattern::Bands ? face.band : face.sector;
            name = part.colors[size_t(context.copy + piece) % part.colors.size()];
            brightness *= 1 + part.vary * noiseAt(face.corners[0].position);
        }
        // Overrides the pattern's colour too, on faces tilted less than about 63 degrees from
        // level.
        if (!part.top.empty() && glm::normalize(face.areaNormal()).y > 0.45f) name = part.top;
        const Vec3 color = name.empty() ? Vec3(1) : resolve(name, context, line);
        const Vec3 upper = part.fade.empty() ? color : resolve(part.fade, context, line);

        face.material = context.material;
        for (Corner& corner : face.corners) {
            const float height = (corner.position.y - low.y) / std::max(high.y - low.y, 1e-6f);
            const float shade = shaded ? glm::mix(FOOT_SHADE, 1.f, height) : 1;
            // Halfway up a shaded shape the shade is 0.935, so a channel of 0.8 becomes 0.748 at
            // brightness 1. The limit of 1 comes last, because brightness may push a channel above
            // it.
            corner.color = glm::min(glm::mix(color, upper, height) * brightness * shade, Vec3(1));
            corner.binding = {context.joint, context.joint, 0};
        }
    }
    figure.sculpt.add(sculpt);
}

void Assembler::addModel(const Part& part, Context context, const Line& line) {
    const Node* recipe = book.find(part.name);
    if (!recipe) line.fail("there is no model '" + part.name + "'");
    // Counts nested uses along one path: the twelfth still passes and the thirteenth fails.
    if (++context.depth > DEEPEST_USE) line.fail("the model uses itself");
    const std::vector<Line> lines = Line::listFrom(*recipe);
    if (!lines.empty() && (lines[0].peek() == "dog" || lines[0].peek() == "person"))
        line.fail("a body cannot be part of another model");
    if (!part.colors.empty()) {
        // A part with swaps had its map pushed by enter. Without one, a fresh map is needed, or
        // the colour would be written into the map of an outer part.
        if (part.swaps.empty()) context.swaps.emplace_back();
        context.swaps.back()[mainColor(lines, book, 0)] = context.color;
    }
    // The recipe starts afresh with colours and copy numbers, but keeps the material, brightness
    // and swaps around it.
    context.color.clear();
    context.copy = 0;
    for (const Line& inner : lines) add(inner, context);
}

int Assembler::addJoint(const std::string& name, const Context& context) {
    std::string unique = name;
    // A second `leg` becomes `leg2` and a third `leg3`; names already taken are passed over.
    for (int number = 2; figure.find(unique) >= 0; ++number) unique = name + std::to_string(number);

    // Scale and mirroring stay in the faces, so that the joint only turns and moves.
    const Vec3 forward = glm::normalize(Vec3(context.matrix[2]));
    // Rebuilt from the other two axes, which keeps the joint right-handed: if x is mirrored to
    // (-1, 0, 0), crossing y with z still gives (1, 0, 0).
    const Vec3 right = glm::normalize(glm::cross(Vec3(context.matrix[1]), forward));
    const Mat4 rest(Vec4(right, 0), Vec4(glm::cross(forward, right), 0), Vec4(forward, 0), context.matrix[3]);
    return figure.addJoint(unique, context.joint, rest);
}

Vec3 Assembler::resolve(std::string color, const Context& context, const Line& line) const {
    // Innermost first, as each use renames what its own recipe says: with A to B inside and B to C
    // outside, A ends as C. Each map is applied once, so a map that exchanges two colours does not
    // loop. Whatever follows the base name is carried over.
    for (auto swaps = context.swaps.rbegin(); swaps != context.swaps.rend(); ++swaps) {
        const std::string base = Palette::baseName(color);
        if (const auto swap = swaps->find(base); swap != swaps->end()) color = swap->second + color.substr(base.size());
    }
    if (!book.palette().has(color)) line.fail("'" + color + "' is not a colour of the palette");
    return book.palette().color(color);
}

}  // namespace qm::modelling
