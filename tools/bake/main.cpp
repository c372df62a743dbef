/*
 * Reads the command line and then does one of two jobs: it draws a contact sheet into a PNG file,
 * or bakes all assets into a folder and validates the scenes. Failures in either job end as exit
 * code 1, whether they come back as false or as an exception.
 */
#include <CLI/CLI.hpp>

#include "bake/bakery.h"
#include "bake/fracture/chunk_step.h"
#include "bake/models/model_step.h"
#include "bake/samples.h"
#include "bake/screens/screens.h"
#include "bake/sheet/contact_sheet.h"
#include "bake/sounds/sounds.h"
#include "bake/textures.h"
#include "bake/validation.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace {

// The steps share one bakery, and chunks are added only once the first run has succeeded. A failed
// run or finish returns early, so the checks at the end see a completed bake.
bool bakeEverything(qm::Bakery& bakery) {
    qm::bakeModels(bakery);
    qm::bakeCoats(bakery);
    qm::bakeTextures(bakery);
    qm::bakeSamples(bakery);
    qm::bakeSounds(bakery);
    qm::bakeScreens(bakery);
    bakery.copy("physics", ".yaml");
    bakery.copy("scenes", ".yaml");
    bakery.copy("prefabs", ".yaml");
    bakery.copy("materials", ".yaml");
    if (!bakery.run()) return false;
    qm::bakeChunks(bakery);
    if (!bakery.run() || !bakery.finish()) return false;
    qm::checkModelMaterials(bakery);
    return qm::validateScenes(bakery.source(""));
}

void addSheetOptions(CLI::App& app, qm::SheetOptions& sheet) {
    app.add_option("--sheet", sheet.names, "Draw these baked models, prefabs or scenes: NAME, NAME@MATERIAL or PREFIX*")
        ->delimiter(',')
        ->needs("--out");
    app.add_option("--clip", sheet.clips, "On the sheet, frames of these clips")->delimiter(',');
    app.add_option("--view", sheet.view, "On the sheet, look from YAW,PITCH")->delimiter(',')->expected(2);
    app.add_option("--camera", sheet.cameras, "On the sheet, look from X,Y,Z at X,Y,Z; may be repeated")
        ->delimiter(',');
    app.add_option("--quality", sheet.quality, "The sheet's quality level")->check(CLI::Range(0, 2));
    app.add_flag("--night", sheet.night, "Light the sheet as at night");
}

}  // namespace

int main(int argc, char** argv) {
    // By default, for the build folder that this program is in.
    std::filesystem::path out = qm::programFolder().parent_path() / "assets";
    // Three levels above the default output: /p/build/release/assets gives /p. It is worked out
    // before parsing, so --out alone does not move the project.
    std::filesystem::path project = out.parent_path().parent_path().parent_path();

    CLI::App options("Turns the sources in assets/ into what the game loads, and validates them.", "quillmoss-bake");
    options.add_option("--project", project, "The folder that holds assets/")->check(CLI::ExistingDirectory);
    options.add_option("--out", out, "The folder of baked assets; with --sheet, the PNG file");
    qm::SheetOptions sheet;
    // This must follow the line that adds --out, because needs() looks that option up by name at
    // once and throws when it does not exist yet.
    addSheetOptions(options, sheet);
    CLI11_PARSE(options, argc, argv);

    try {
        // Here `out` is a file and not a folder. As --sheet needs --out, the default folder cannot
        // end up as the picture's name.
        if (!sheet.names.empty()) {
            qm::drawContactSheet(sheet).savePng(out);
            return 0;
        }
        qm::setAssetFolder(out);
        qm::Bakery bakery(project, out);
        return bakeEverything(bakery) ? 0 : 1;
    } catch (const std::exception& problem) {
        qm::logError("{}", problem.what());
        return 1;
    }
}
