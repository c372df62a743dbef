/*
 * Keeps the parsed recipes and clips by name and compiles a model from them on request. `compile`
 * reads a recipe's lines in order: a body line sets up figure and rig, shape lines go to an
 * `Assembler`, and clip lines are put aside until the figure is complete. `fingerprint` gathers
 * the text that a model draws on, without compiling it. All files have to be added before either
 * is called, since names are looked up only then.
 */
#include "bake/models/recipe_book.h"

#include <set>

#include <fmt/format.h>

#include "bake/models/assembler.h"
#include "bake/models/bodies/dog.h"
#include "bake/models/bodies/person.h"
#include "bake/models/clip_sheet.h"

namespace qm::modelling {
namespace {

// Flattens a node to lines of text. The bracket closes each list, so that moving a line into or
// out of a nested list changes the text too.
void appendText(const Node& node, std::string& text) {
    if (node.isText()) {
        text += node.text() + '\n';
    } else if (node.isList()) {
        for (const Node& item : node.items()) appendText(item, text);
        text += "]\n";
    } else {
        for (const auto& [key, value] : node.entries()) {
            appendText(key, text);
            appendText(value, text);
        }
    }
}

void checkMaterialsOf(const std::vector<Line>& lines, const std::function<bool(const std::string&)>& exists) {
    for (Line line : lines) {
        // `named` is true when the word just passed was `material`, or a `dog` that opens the
        // line; the next word must then exist. In `box material brick` only `brick` is looked up.
        for (bool named = line.accept("dog"); !line.atEnd(); named = line.accept("material")) {
            if (named && !exists(line.peek())) line.fail("there is no material or texture '" + line.peek() + "'");
            line.skip();
        }
        checkMaterialsOf(line.children(), exists);
    }
}

}  // namespace

void RecipeBook::addModels(const Node& file) {
    for (const auto& [key, lines] : file.entries()) {
        // `emplace` leaves an existing entry alone, so on a duplicate `known` is the earlier
        // model, whose place the error can report.
        const auto [known, isNew] = recipes.emplace(key.text(), lines);
        if (!isNew)
            throw key.error(fmt::format("there is a model '{}' already, at {}:{}", key.text(), known->second.file(),
                                        known->second.line()));
    }
}

void RecipeBook::addClips(const Node& file) {
    // One rig may get clips from several files; entries of the same rig keep the order in which
    // they were added.
    for (const auto& [rig, lines] : file.entries()) clips.emplace(rig.text(), lines);
}

std::vector<std::string> RecipeBook::names() const {
    std::vector<std::string> result;
    for (const auto& [name, lines] : recipes) result.push_back(name);
    return result;
}

const Node* RecipeBook::find(const std::string& name) const {
    const auto found = recipes.find(name);
    return found == recipes.end() ? nullptr : &found->second;
}

// An unknown rig gives an empty list, which `compile` relies on to report a wrong name after
// `clips`.
std::vector<Line> RecipeBook::clipsOf(const std::string& rig) const {
    std::vector<Line> lines;
    for (auto [entry, end] = clips.equal_range(rig); entry != end; ++entry)
        std::ranges::copy(Line::listFrom(entry->second), std::back_inserter(lines));
    return lines;
}

Figure RecipeBook::compile(const std::string& name) const {
    const Node& recipe = recipes.at(name);
    Figure figure;
    Rig rig;
    std::vector<Line> clipLines;
    for (Line line : Line::listFrom(recipe)) {
        if (line.peek() == "dog" || line.peek() == "person") {
            // More than one joint, or any face, means that earlier lines have already built
            // something.
            if (figure.joints.size() > 1 || !figure.sculpt.faces.empty()) line.fail("a body must be the first line");
            const std::string body = line.word();
            rig = body == "dog" ? buildDog(Breed(line, colors), colors, figure)
                                : buildPerson(Physique(line, colors), figure);
            clipLines = clipsOf(body);
        } else if (line.accept("skinned")) {
            figure.skinned = true;
        } else if (line.accept("clips")) {
            const std::vector<Line> shared = clipsOf(line.word());
            if (shared.empty()) line.fail("there are no such clips in assets/clips");
            std::ranges::copy(shared, std::back_inserter(clipLines));
        } else if (line.peek() == "clip" || line.peek() == "pose") {
            // Held back, because a clip may move joints that only later lines create.
            clipLines.push_back(line);
        } else {
            Assembler(*this, figure).add(line);
        }
    }
    // A recipe with clips but no shapes is allowed; only one with neither is refused.
    if (figure.sculpt.faces.empty() && clipLines.empty()) throw recipe.error("the model '" + name + "' has no shapes");

    ClipSheet sheet(figure, rig);
    for (const Line& line : clipLines) sheet.read(line);
    figure.clips = sheet.sample();
    return figure;
}

void RecipeBook::checkMaterials(const std::function<bool(const std::string&)>& exists) const {
    for (const auto& [name, recipe] : recipes) checkMaterialsOf(Line::listFrom(recipe), exists);
}

// The palette is not part of the text; `bakeModels` lists it among the inputs instead.
std::string RecipeBook::fingerprint(const std::string& name) const {
    // Any word that names a model or a set of clips counts as using it: at worst a model is baked once too often.
    std::set<std::string> seen;
    std::string text = name + '\n';
    // The text grows while it is scanned, so that indirect uses are found as well. For `cart` the
    // first word brings in its recipe; a `use wheel` in there then brings in the lines of `wheel`,
    // and so on.
    for (size_t at = 0; at < text.size();) {
        // Always finds a separator, since everything appended ends in a line break. Without one,
        // `end + 1` would wrap to 0 and the scan would start over.
        const size_t end = text.find_first_of(" ,\n", at);
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        // Adds each name's text once, which also ends the loop when recipes name each other.
        if (!seen.insert(word).second) continue;
        if (const Node* used = find(word)) appendText(*used, text);
        for (auto [entry, last] = clips.equal_range(word); entry != last; ++entry) appendText(entry->second, text);
    }
    return text;
}

}  // namespace qm::modelling
