/*
 * Queues the jobs that turn recipes, ready-made .glb files and coats into baked files, and checks
 * material names in a separate pass. The recipes are parsed while queueing; compiling, painting
 * and writing wait for the job. Each job's lambda holds copies of what it needs, and shares its
 * book through a pointer, so it can still run after the function that queued it has returned.
 */
#include "bake/models/model_step.h"

#include <set>

#include "bake/bakery.h"
#include "bake/models/bodies/coat.h"
#include "bake/models/glb_writer.h"
#include "bake/models/recipe_book.h"
#include "platform/core/files.h"
#include "platform/render/material.h"

namespace qm {
namespace {

using namespace modelling;

RecipeBook loadRecipes(const Bakery& bakery) {
    RecipeBook book(Node::load(bakery.source("palette.yaml")));
    for (const auto& file : listFiles(bakery.source("models"), ".yaml")) book.addModels(Node::load(file));
    for (const auto& file : listFiles(bakery.source("clips"), ".yaml")) book.addClips(Node::load(file));
    return book;
}

}  // namespace

void bakeModels(Bakery& bakery) {
    // The recipe and clip files are not listed here: their text goes in through the fingerprint
    // passed below, which covers just what one model uses.
    const std::vector<std::filesystem::path> inputs{bakery.source("palette.yaml"), bakery.code("models")};
    const auto book = std::make_shared<RecipeBook>(loadRecipes(bakery));

    std::set<std::string> handMade;
    for (const auto& file : listFiles(bakery.source("models"), ".glb")) {
        const std::string target = "models/" + file.filename().string();
        bakery.add(target, {file}, [=](Bakery::Output& output) { output.write(target, readFile(file).value()); });
        handMade.insert(file.stem());
    }
    for (const std::string& name : book->names()) {
        // A leading underscore keeps a recipe from becoming a file of its own, though other
        // recipes can still find it in the book.
        if (name.starts_with('_') || handMade.contains(name)) continue;
        const std::string target = "models/" + name + ".glb";
        const auto work = [=](Bakery::Output& output) { output.write(target, writeGlb(book->compile(name))); };
        bakery.add(target, inputs, work, book->fingerprint(name));
    }
}

void checkModelMaterials(const Bakery& bakery) {
    loadRecipes(bakery).checkMaterials([](const std::string& name) { return Material::find(name) != nullptr; });
}

void bakeCoats(Bakery& bakery) {
    const std::vector<std::filesystem::path> inputs{bakery.source("coats.yaml"), bakery.source("palette.yaml"),
                                                    bakery.code("models")};
    // Reads by index, so the coats must stay first in `inputs` and the palette second.
    const auto book = std::make_shared<CoatBook>(Node::load(inputs[0]), Palette(Node::load(inputs[1])));
    for (const std::string& name : book->names()) {
        const std::string target = "textures/" + name + ".png";
        bakery.add(target, inputs, [=](Bakery::Output& output) {
            const std::vector<std::uint8_t> png = book->paint(name).encodePng();
            output.write(target, std::string(png.begin(), png.end()));
        });
    }
}

}  // namespace qm
