/*
 * Plays files through a mixer opened for capture, so the tests read back the sound as samples and
 * no device is needed. Time passes only as far as a test asks: `capture` yields the next stretch
 * of sound, and most tests follow it with `update` for the same time, as a game's frame would.
 * They cover streaming a long song, looping, gain, running out of channels and sleeping when idle.
 * Each test writes its own WAV file into a temporary folder first.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "platform/audio/wave.h"
#include "platform/core/files.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

/// A stereo song long enough to be decoded as it plays: a slow triangle on the left, silence on the right.
Wave longSong() {
    Wave song{.channels = 2};
    // That is 1,120,000 frames, about 25 seconds at 44100 a second.
    const std::size_t frames = 35 * 32000;  // whole triangles, which the resampler does not smooth at the loop
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const auto phase = static_cast<int>(frame % 32000);
        // Rises from 0 to 16000 and falls back to 1, so the last frame runs into the first without
        // a jump when the song loops. The peak is about 0.49 of full scale.
        song.samples.push_back(static_cast<std::int16_t>(phase < 16000 ? phase : 32000 - phase));
        song.samples.push_back(0);
    }
    return song;
}

/// How often the process's other threads have gone to sleep and been woken again.
long wakingsOfOtherThreads() {
    // The calling thread is left out because its own sleeping would be counted too.
    const std::string self = std::to_string(gettid());
    long total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        std::ifstream status(task.path() / "status");
        for (std::string word; status >> word;) {
            // The label is compared as a whole word, so the line for nonvoluntary switches does
            // not match. A thread that ended before its file was opened adds nothing.
            if (word == "voluntary_ctxt_switches:" && status >> word) total += std::stol(word);
        }
    }
    return total;
}

TEST(WaveFile, DecodesInStretchesWhatTheWholeFileHolds) {
    TemporaryFolder folder;
    const Wave song = longSong();
    for (const std::string& bytes : {song.encode(), song.encodeCompact()}) {
        ASSERT_TRUE(writeFile(folder.path() / "song.wav", bytes));
        const WaveFile file = WaveFile::load(folder.path() / "song.wav");
        std::vector<std::int16_t> pieces;
        // The last request may reach past the final block. It has to yield only what is left, or
        // the sizes below would differ.
        for (std::size_t block = 0; block < file.blocks(); block += 7) {
            const auto piece = file.decode(block, 7);
            pieces.insert(pieces.end(), piece.begin(), piece.end());
        }
        // The samples are compared with the whole file as loaded, not with `song`, because the
        // compact form does not give back the exact samples. Only the length must equal the
        // song's.
        EXPECT_EQ(pieces, Wave::load(folder.path() / "song.wav").samples);
        EXPECT_EQ(pieces.size(), song.samples.size());
    }
}

TEST(Mixer, ASongIsReadAsItPlaysAndEndsOnceWhereItsFileWasCut) {
    TemporaryFolder folder;
    const auto file = folder.path() / "song.wav";
    const std::string bytes = longSong().encodeCompact();
    ASSERT_TRUE(writeFile(file, bytes));
    const auto mixer = Mixer::open(SoundOutput::Capture);
    ASSERT_TRUE(mixer);
    mixer->start(file, true, {});
    // What is queued was read at the start; the rest of the song is read from here on.
    std::filesystem::resize_file(file, bytes.size() / 4);

    const LogCapture log;
    float loudest = 0;
    // 30 seconds are played, more than the whole song would last, so a song that went on or began
    // again would still be heard afterwards.
    for (int frame = 0; frame < 300; ++frame) {
        for (const float sample : mixer->capture(0.1)) loudest = std::max(loudest, std::abs(sample));
        mixer->update(0.1);
    }
    EXPECT_GT(loudest, 0.1f);
    EXPECT_THAT(log.text(), testing::HasSubstr("song.wav: is cut short"));
    // The first and the last mention are the same one, so the damage is logged once and not on
    // each frame.
    EXPECT_EQ(log.text().find("song.wav"), log.text().rfind("song.wav")) << log.text();
    const std::vector<float> after = mixer->capture(1);
    // The song was started as a loop, yet after the cut it must stay silent and not start over.
    EXPECT_TRUE(std::ranges::all_of(after, [](float sample) { return sample == 0; }));
}

TEST(Mixer, ALongSongPlaysWholeAndLoopsWithoutAGap) {
    TemporaryFolder folder;
    const Wave song = longSong();
    ASSERT_TRUE(writeFile(folder.path() / "song.wav", song.encode()));
    const auto mixer = Mixer::open(SoundOutput::Capture);
    ASSERT_TRUE(mixer);
    mixer->start(folder.path() / "song.wav", true, {});

    // Short frames and a long one, past the end of the song.
    std::vector<float> heard;
    // Keeps every second sample, the left channel, as the right one is silent. `capture` comes
    // before `update`, so the 7-second call must not run dry although no update happens inside it.
    const auto play = [&](double seconds, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const std::vector<float> samples = mixer->capture(seconds);
            for (std::size_t i = 0; i < samples.size(); i += 2) heard.push_back(samples[i]);
            mixer->update(seconds);
        }
    };
    play(0.02, 200);
    play(7, 1);
    play(0.05, 400);
    // 4, 7 and 20 seconds make 31, which passes the end of the 25-second song. At least 44100
    // frames after the seam are needed for the loop to be tested.
    ASSERT_GT(heard.size(), song.samples.size() / 2 + 44100);
    const auto wanted = [&](std::size_t frame) {
        // The remainder wraps the index back to the start of the song, and the doubled frame
        // number picks the left sample.
        return static_cast<float>(song.samples[frame * 2 % song.samples.size()]) / 32768;
    };
    const auto wrongFrom = [&](std::size_t delay, std::size_t end) {
        std::size_t wrong = 0;
        for (std::size_t frame = 0; frame + delay < end; ++frame) {
            // The tolerance is a little over three steps of a 16-bit sample, which leaves room for
            // rounding in the mixer.
            wrong += std::abs(heard[frame + delay] - wanted(frame)) > 1e-4f;
        }
        return wrong;
    };
    // The mixer's resampler holds the sound back by a few samples.
    std::size_t delay = 0;
    while (delay < 256 && wrongFrom(delay, 4000) > 0) ++delay;
    // A delay of 256 means that the search found no match within the first 4000 frames.
    EXPECT_LT(delay, 256);
    // The delay found at the start has to fit the whole recording. A gap or a repeated stretch
    // would put everything after it out of step with the song.
    const std::size_t wrong = wrongFrom(delay, heard.size());
    EXPECT_EQ(wrong, 0);
}

TEST(Mixer, AChannelSoundsAsItWasLastTold) {
    TemporaryFolder folder;
    Wave hum{.channels = 1};
    // A square wave has the same magnitude at every sample, so the sum that `loudness` takes
    // follows the gain directly, wherever in the wave the measurement begins.
    for (int frame = 0; frame < 44100 * 4; ++frame) hum.samples.push_back(frame % 100 < 50 ? 4000 : -4000);
    ASSERT_TRUE(writeFile(folder.path() / "hum.wav", hum.encode()));
    const auto mixer = Mixer::open(SoundOutput::Capture);
    ASSERT_TRUE(mixer);
    const Mixer::Channel channel = mixer->start(folder.path() / "hum.wav", true, {});

    // After a change has had time to fade in.
    const auto loudness = [&] {
        mixer->capture(0.1);
        float sum = 0;
        for (const float sample : mixer->capture(0.2)) sum += std::abs(sample);
        return sum;
    };
    const float full = loudness();
    ASSERT_GT(full, 0);
    mixer->adjust(channel, {.gain = 0.5f});
    EXPECT_NEAR(loudness() / full, 0.5f, 0.02f);
    // Telling the same gain again must change nothing. A gain that multiplied the current one
    // would give 0.25 here.
    mixer->adjust(channel, {.gain = 0.5f});
    EXPECT_NEAR(loudness() / full, 0.5f, 0.02f);
    mixer->adjust(channel, {.gain = 1});
    EXPECT_NEAR(loudness() / full, 1, 0.02f);
    mixer->cut(channel);
    EXPECT_EQ(loudness(), 0);
}

TEST(Mixer, StartsNothingWhileEveryChannelIsBusyAndHasAChannelAgainOnceOneIsFreed) {
    TemporaryFolder folder;
    // The beep is looped below, so no channel becomes free by reaching the end of its sound.
    const Wave beep{.channels = 1, .samples = std::vector<std::int16_t>(4410, 3000)};
    ASSERT_TRUE(writeFile(folder.path() / "beep.wav", beep.encode()));
    const auto mixer = Mixer::open(SoundOutput::Capture);
    ASSERT_TRUE(mixer);

    std::vector<Mixer::Channel> busy;
    // The limit ends the loop should `start` never refuse. A channel of 0 is its refusal.
    while (busy.size() < 4096) {
        const Mixer::Channel channel = mixer->start(folder.path() / "beep.wav", true, {});
        if (channel == 0) break;
        busy.push_back(channel);
    }
    ASSERT_GT(busy.size(), 16);
    ASSERT_LT(busy.size(), 4096);
    // The projection finds the sample with the greatest magnitude but returns the sample itself,
    // which may be negative, hence the second `abs`.
    const float crowd = std::ranges::max(mixer->capture(0.05), {}, [](float sample) { return std::abs(sample); });
    EXPECT_GT(std::abs(crowd), 0);
    EXPECT_EQ(mixer->start(folder.path() / "beep.wav", true, {}), 0);

    // Cutting alone is not counted on to free the channel at once: an update and a further capture
    // come first. Then exactly one start succeeds and the next is refused again.
    mixer->cut(busy.front());
    mixer->update(1);
    mixer->capture(0.01);  // by when the desk has freed it
    EXPECT_NE(mixer->start(folder.path() / "beep.wav", true, {}), 0);
    EXPECT_EQ(mixer->start(folder.path() / "beep.wav", true, {}), 0);
}

// Nothing playing and nothing asked: a laptop's battery should not pay for a thread that keeps looking for work.
TEST(Mixer, SleepsWhileNothingPlaysOrIsAsked) {
    TemporaryFolder folder;
    const Wave beep{.channels = 1, .samples = std::vector<std::int16_t>(441, 3000)};
    ASSERT_TRUE(writeFile(folder.path() / "beep.wav", beep.encode()));
    const auto mixer = Mixer::open(SoundOutput::Capture);
    ASSERT_TRUE(mixer);
    // Counts wakings over half a second. A thread that polled every 10 milliseconds would add
    // about 50, well above the limit of 10.
    const auto idleWakings = [] {
        const long before = wakingsOfOtherThreads();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return wakingsOfOtherThreads() - before;
    };
    EXPECT_LT(idleWakings(), 10);

    const Mixer::Channel channel = mixer->start(folder.path() / "beep.wav", false, {});
    ASSERT_NE(channel, 0);
    // The channel is given up while its sound has hardly begun, and the beep must still be heard.
    mixer->release(channel);
    EXPECT_GT(std::ranges::max(mixer->capture(0.005), {}, [](float sample) { return std::abs(sample); }), 0);
    // The beep lasts 0.01 seconds at 44100 samples a second, so this runs past its end.
    mixer->capture(0.05);
    mixer->update(1);
    mixer->capture(0.01);  // by when the desk has let the ended channel go
    EXPECT_LT(idleWakings(), 10);
    // A mixer that has gone to sleep must wake for a new sound.
    EXPECT_NE(mixer->start(folder.path() / "beep.wav", false, {}), 0);
    EXPECT_GT(std::ranges::max(mixer->capture(0.005), {}, [](float sample) { return std::abs(sample); }), 0);
}

}  // namespace
}  // namespace qm
