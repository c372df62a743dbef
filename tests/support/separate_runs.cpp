#include "support/separate_runs.h"

#include <fstream>
#include <string>

#include <SDL.h>

#include "platform/audio/sound_library.h"
#include "platform/physics/layers.h"
#include "support/kept_assets.h"
#include "support/separate_run.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

/// One line for each name, after a letter that says what it names.
void write(const AssetNames& names, const std::filesystem::path& file) {
    std::ofstream out(file);
    for (const auto& [kind, list] :
         {std::pair{'m', &names.models}, std::pair{'c', &names.clips}, std::pair{'t', &names.textures},
          std::pair{'x', &names.materials}, std::pair{'s', &names.scenes}, std::pair{'p', &names.prefabs}}) {
        for (const std::string& name : *list) out << kind << name << '\n';
    }
}

AssetNames read(const std::filesystem::path& file) {
    AssetNames names;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        std::vector<std::string>& list = line[0] == 'm'   ? names.models
                                         : line[0] == 'c' ? names.clips
                                         : line[0] == 't' ? names.textures
                                         : line[0] == 's' ? names.scenes
                                         : line[0] == 'p' ? names.prefabs
                                                          : names.materials;
        list.push_back(line.substr(1));
    }
    return names;
}

/// What every launch of the game sets up alike, whatever the run, and keeps for the rest of the process: set up here
/// once, before the first run, each run finds it ready.
void prepareOnce() {
    static const bool prepared = [] {
        // The game pads' part of SDL adds its table of a thousand pads, each compared with all those before it: a
        // tenth of a run on a menu. The launch's own start of it then counts it once more, and its stop once less.
        // As the game's input does, a test that is stopped must stop, and not receive a request to quit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        // The sounds that the assets hold, listed from their folders, and the table of physics layers.
        SoundLibrary::shared();
        layerNames();
        return true;
    }();
    (void)prepared;
}

}  // namespace

void SeparateRuns::operator()(const std::function<void()>& launch) {
    prepareOnce();
    const TemporaryFolder scratch;
    const std::filesystem::path list = scratch.path() / "assets";
    separateRun([&] {
        launch();
        write(assetsReadHere(), list);
    });
    // A run that failed may have read less than the others need: they read the rest themselves.
    if (std::filesystem::exists(list)) keepAssets(read(list));
}

}  // namespace qm
