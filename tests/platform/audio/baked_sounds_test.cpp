/*
 * Holds the shipped sound files to limits on level, seams and length, and checks the synthesis
 * that renders recipes and the WAV reader. The first tests load files from the asset folder, so
 * they judge what was baked, not the recipes. The recipe tests run text through parsing and
 * rendering in memory, with a small orchestra built anew for each case. The last one cuts a file
 * at every length and expects an error that names it.
 */
#include <gmock/gmock.h>

#include "bake/sounds/recipes.h"
#include "platform/audio/sound_library.h"
#include "platform/audio/wave.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Only the names `string` and `bar` are known to recipes played on this orchestra, so any other
// instrument in a recipe is a mistake.
synth::Orchestra smallOrchestra() {
    return synth::Orchestra(
        Node::parse("string: [{pluck: 1, decay: 2}]\nbar: [{hit: 1, body: bar, decay: 2}]", "i.yaml"));
}

/// The frequency near `guess` at which the signal is strongest.
float strongestNear(const synth::Signal& signal, float guess) {
    std::pair<double, float> best;
    for (int step = 0;; ++step) {
        // Each step is 0.05% higher, from 3% below the guess to 3% above it, about 120 steps. For
        // 440 Hz that covers 426.8 to 453.2 Hz.
        const float hertz = guess * 0.97f * std::pow(1.0005f, static_cast<float>(step));
        if (hertz >= guess * 1.03f) break;
        double real = 0, imaginary = 0;
        // Correlates the signal with a cosine and a sine, so that the strength does not depend on
        // where in its cycle the tone starts. The signal must hold at least 8000 samples.
        for (std::size_t i = 0; i < 8000; ++i) {
            const double phase = synth::TAU * hertz * static_cast<double>(i) / synth::SAMPLE_RATE;
            real += signal[i] * std::cos(phase);
            imaginary += signal[i] * std::sin(phase);
        }
        // Pairs compare by their first member, so the strength decides and its frequency travels
        // with it.
        best = std::max(best, {std::hypot(real, imaginary), hertz});
    }
    return best.second;
}

TEST(BakedSounds, NoneClipsOrClicksAtItsEnds) {
    const auto files = listFiles(assetPath("sounds"), ".wav");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const Wave wave = Wave::load(file);
        const std::int16_t* samples = wave.samples.data();
        // `count` counts the samples of all channels together, so `count - frame` is the first
        // channel's sample in the last frame.
        const std::size_t count = wave.samples.size(), frame = wave.channels;
        int peak = 0;
        // The sample is widened to int before `abs`, so -32768 becomes 32768 without overflow and
        // still fails the upper limit.
        for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(samples[i]));
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(500), testing::Lt(30000))) << file;

        // From the end round to the start is no bigger a step than its neighbours: both silent, or a clean seam.
        int nearby = 16;
        // Takes the largest step between neighbouring frames near the end, on the first channel
        // only. The file must be at least 200 frames long for these indices to hold. With the
        // floor of 16, a silent ending still allows a step of 32 at the seam.
        for (std::size_t i = frame; i < 200 * frame; i += frame) {
            nearby = std::max(nearby, std::abs(samples[count - i] - samples[count - i - frame]));
        }
        EXPECT_LE(std::abs(samples[0] - samples[count - frame]), 2 * nearby) << file;
    }
}

TEST(BakedSounds, TheCompactFormKeepsLengthAndChannels) {
    Wave wave{.channels = 2};
    for (int frame = 0; frame < 5000; ++frame) {
        // Left and right get different tones, so swapped or merged channels would not pass the
        // comparison below.
        for (const float pace : {0.03f, 0.07f}) wave.samples.push_back(roundToInt(9000 * std::sin(pace * frame)));
    }
    const TemporaryFolder folder;
    ASSERT_TRUE(writeFile(folder.path() / "song.wav", wave.encodeCompact()));

    const Wave read = Wave::load(folder.path() / "song.wav");
    ASSERT_EQ(read.samples.size(), wave.samples.size());
    // The compact form is lossy, so samples may be off by 150 where the peak is 9000. The first 20
    // frames, 40 samples, are left out of the comparison.
    for (std::size_t i = 40; i < wave.samples.size(); ++i) ASSERT_NEAR(read.samples[i], wave.samples[i], 150) << i;
}

TEST(BakedSounds, SongsAreLongEnoughNotToNag) {
    for (const char* name : {"menu_theme", "main_theme_full", "night_theme", "dj_music"}) {
        ASSERT_NE(SoundLibrary::shared().clip(name), nullptr) << name;
        EXPECT_GE(SoundLibrary::shared().clip(name)->seconds(), 45) << name;
    }
}

TEST(SoundRecipes, InstrumentsPlayInTune) {
    const std::tuple<const char*, const char*, float> cases[] = {
        {"string", "A4", 440}, {"string", "C#6", 1108.7f}, {"string", "Bb3", 233.1f}, {"bar", "E5", 659.3f}};
    for (const auto& [instrument, note, hertz] : cases) {
        synth::Orchestra orchestra = smallOrchestra();
        const Node recipe = Node::parse(fmt::format("layers: [{{play: {}, notes: {}}}]", instrument, note), "r.yaml");
        const auto takes = renderEffect("note", recipe, orchestra);
        // 0.3% is about a twentieth of a semitone, and six times the step of the search, so the
        // grid does not decide the result.
        EXPECT_NEAR(strongestNear(takes.at(0).channels.at(0), hertz), hertz, hertz * 0.003f) << note;
    }
}

TEST(SoundRecipes, APhraseFollowsItsChords) {
    const auto bars = synth::readChords(Node::parse("Am F,G", "s.yaml"));
    // The four steps are played once in each bar, and the rest adds no stroke, which makes four
    // strokes for two bars. The second bar is split: its `1` falls on F and gives 65, its `x` on G
    // and gives 62, 67, 71. In the first bar `x` gives Am as 60, 64, 69.
    const auto strokes = readPhrase(Node::parse("1 - x .", "s.yaml"), synth::Setting{bars, 4, 60});
    ASSERT_EQ(strokes.size(), 4u);
    EXPECT_EQ(strokes[0].length, 2);
    EXPECT_THAT(strokes[1].pitches, testing::ElementsAre(60, 64, 69));
    EXPECT_THAT(strokes[2].pitches, testing::ElementsAre(65));
    EXPECT_THAT(strokes[3].pitches, testing::ElementsAre(62, 67, 71));
}

TEST(SoundRecipes, MistakesNameTheirLine) {
    for (const char* layer : {"{tone: 440, decay: 1, pich: 2}", "{hit: 300, body: jelly, decay: 1}", "{decay: 1}",
                              "{play: kazoo, notes: C4}", "{play: bar, notes: H4}", "{tone: -3, decay: 1}"}) {
        synth::Orchestra orchestra = smallOrchestra();
        // The layer stands on the second line of the recipe, which is the line the error has to
        // name.
        const Node recipe = Node::parse(fmt::format("layers:\n  - {}", layer), "r.yaml");
        EXPECT_THAT([&] { renderEffect("x", recipe, orchestra); }, ThrowsMessage<DataError>(HasSubstr("r.yaml:2")))
            << layer;
    }
}

TEST(Wave, ADamagedFileIsNamed) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "bark.wav";
    const std::string whole = Wave{.samples = {1, -2, 3, -4}}.encode();
    ASSERT_TRUE(writeFile(file, whole));
    EXPECT_THAT(Wave::load(file).samples, testing::ElementsAre(1, -2, 3, -4));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        ASSERT_TRUE(writeFile(file, whole.substr(0, size)));
        EXPECT_THAT([&] { Wave::load(file); }, ThrowsMessage<DataError>(HasSubstr("bark.wav"))) << size;
    }
}

}  // namespace
}  // namespace qm
