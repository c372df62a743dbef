/*
 * Queues one job for each music or effects file with the bakery. A job loads the instruments into
 * an Orchestra of its own, renders the recipes and writes them as wave files, so rendered notes
 * are shared within a file but not between files.
 */
#include "bake/sounds/sounds.h"

#include <fmt/format.h>

#include "bake/bakery.h"
#include "bake/sounds/recipes.h"
#include "platform/audio/wave.h"
#include "platform/core/files.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

Wave waveOf(const synth::Recording& recording) {
    Wave wave{.sampleRate = synth::SAMPLE_RATE, .channels = static_cast<int>(recording.channels.size())};
    // Samples are interleaved, left then right. The channels must be equally long, as the first
    // one sets the count.
    for (std::size_t i = 0; i < recording.channels[0].size(); ++i) {
        for (const synth::Signal& channel : recording.channels) {
            // The ceiling applied in mastering keeps this within 16 bits: 0.84 * 32767 is about
            // 27524.
            wave.samples.push_back(static_cast<std::int16_t>(roundToInt(channel[i] * 32767)));
        }
    }
    return wave;
}

void bakeEffects(const fs::path& file, synth::Orchestra& orchestra, Bakery::Output& output) {
    const Node recipes = Node::load(file);
    for (const auto& [name, recipe] : recipes.entries()) {
        // An effect "step" with takes goes to sounds/step/step_1.wav and onwards.
        const std::string folder = recipe.has("takes") ? "sounds/" + name.text() : "sounds";
        for (const synth::Recording& take : renderEffect(name.text(), recipe, orchestra)) {
            output.write(fmt::format("{}/{}.wav", folder, take.name), waveOf(take).encode());
        }
    }
}

void bakeSong(const fs::path& file, synth::Orchestra& orchestra, Bakery::Output& output) {
    const synth::Recording song = renderSong(file.stem(), Node::load(file), orchestra);
    // Songs would otherwise be half of the installed game.
    output.write(fmt::format("sounds/{}.wav", song.name), waveOf(song).encodeCompact());
}

}  // namespace

void bakeSounds(Bakery& bakery) {
    const fs::path instruments = bakery.source("sounds/instruments.yaml");
    for (const auto& [folder, bake] :
         {std::pair{"sounds/music", &bakeSong}, std::pair{"sounds/effects", &bakeEffects}}) {
        for (const fs::path& file : listFiles(bakery.source(folder), ".yaml")) {
            bakery.add(file.lexically_relative(bakery.source("")), {file, instruments, bakery.code("sounds")},
                       [file, instruments, bake = bake](Bakery::Output& output) {
                           synth::Orchestra orchestra(Node::load(instruments));
                           bake(file, orchestra, output);
                       });
        }
    }
}

}  // namespace qm
