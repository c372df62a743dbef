#include "bench/recorder.h"

#include <ctime>

#include <malloc.h>

#include "platform/scene/time.h"
#include "platform/services/replay/replay_recorder.h"
#include "platform/services/replay/tape.h"
#include "support/input_feed.h"
#include "support/playthrough.h"

namespace qm {
namespace {

/// This thread's own time, so that a busy machine does not count.
double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double heapMebibytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

}  // namespace

std::string benchRecorder(const std::string& level) {
    constexpr int SECONDS = 330;
    constexpr int FRAMES_PER_SAMPLE = 3;
    constexpr int SAMPLES = 20;
    static_assert(SAMPLES == ReplayRecorder::SAMPLES_PER_SECOND);

    Playthrough game = Playthrough::inLevel(level);
    feed::keyDown(Key::Up);
    auto tape = std::make_unique<Tape>();
    double playing = 0, recording = 0, worst = 0;
    for (int sample = 0; sample < SECONDS * SAMPLES; ++sample) {
        if (sample % 50 == 0) feed::keyDown(Key::Right);
        if (sample % 50 == 15) feed::keyUp(Key::Right);
        const double start = processorSeconds();
        game.frames(FRAMES_PER_SAMPLE);
        const double played = processorSeconds();
        tape->sample(static_cast<float>(sample) / SAMPLES);
        if (sample % SAMPLES == 0) tape->trim(300, ReplayRecorder::MAX_BYTES);
        const double took = processorSeconds() - played;
        playing += played - start;
        recording += took;
        worst = std::max(worst, took);
    }

    const double frames = SECONDS * SAMPLES * FRAMES_PER_SAMPLE;
    const std::string figures = fmt::format(
        "recorder_ms_per_frame={:.4f} worst_ms={:.2f} undrawn_frame_ms={:.3f} percent_of_60hz={:.2f} tracks={} "
        "kept_seconds={:.0f} estimated_mib={:.1f}",
        recording / frames * 1e3, worst * 1e3, playing / frames * 1e3, recording / SECONDS * 100, tape->tracks().size(),
        tape->end() - tape->begin(), static_cast<double>(tape->bytes()) / (1 << 20));
    const double withTape = heapMebibytes();
    tape.reset();
    return fmt::format("{} heap_mib={:.1f}", figures, withTape - heapMebibytes());
}

}  // namespace qm
