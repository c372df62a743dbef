/*
 * Turns requests into posted tasks, and samples the scene onto a tape after the late steps of a
 * frame. The recording has a clock of its own, `time`, which stands still while the recorder is
 * idle or paused, during playback, and while game time is all but stopped. Samples and trims fall
 * due on that clock, so such breaks leave no gap on the tape.
 */
#include "platform/services/replay/replay_recorder.h"

#include <string_view>
#include <thread>

#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/services/device.h"
#include "platform/services/replay/replay_view.h"

namespace qm {
namespace {

constexpr const char* FEED_HOST = "https://replays.example.org";
constexpr float STANDSTILL_SCALE = 1e-3f;
// A frame that took 2 seconds moves the recording on by only 0.25.
constexpr float LONGEST_STEP = 0.25f;
constexpr float TRIM_PERIOD = 1;

}  // namespace

void ReplayRecorder::initialize(int maxMinutes, bool allowSingleCore) {
    maxSeconds = 60 * static_cast<float>(maxMinutes);
    // The thread count is 0 where it is unknown, which then counts like a single core.
    supported = allowSingleCore || std::thread::hardware_concurrency() > 1;
    runtime().post([this] { readyForRecording(supported); });
}

void ReplayRecorder::start() {
    runtime().post([this] {
        if (view) view->close();
        reel = std::make_shared<Tape>();
        metadata.clear();
        time = nextSample = nextTrim = 0;
        recording = true;
        paused = false;
        recordingStarted();
    });
}

void ReplayRecorder::stop() {
    runtime().post([this] {
        paused = false;
        // The exchange keeps the event from firing when nothing was being recorded.
        if (std::exchange(recording, false)) recordingStopped();
    });
}

void ReplayRecorder::discard() {
    stop();
    // This is a task of its own after the one from `stop`, so listeners to `recordingStopped`
    // still find the tape.
    runtime().post([this] { reel = nullptr; });
}

void ReplayRecorder::pause() {
    // Without a running recording there is nothing to pause, and the flag stays false.
    runtime().post([this] { paused = recording; });
}

void ReplayRecorder::resume() {
    runtime().post([this] { paused = false; });
}

void ReplayRecorder::takeThumbnail(TexturePtr target) {
    runtime().post([this, target = std::move(target)] {
        const glm::ivec2 size(target->width(), target->height());
        // A target that was rounded up has lost the screen's shape, which the frame that shows it gives back.
        target->replace(needsPowerOfTwoThumbnails
                            ? graphics().captureScene(glm::ivec2(graphics().window().size())).resized(size.x, size.y)
                            : graphics().captureScene(size));
        thumbnailReady(target, target->height() > target->width());
    });
}

void ReplayRecorder::playLastRecording() {
    runtime().post([this] {
        if (view || recording || !reel || reel->tracks().empty()) return;
        std::vector<std::string_view> values;
        values.reserve(metadata.size());
        for (const auto& [key, value] : metadata) values.push_back(value);
        view = ReplayView::open(reel, fmt::format("{}", fmt::join(values, "  -  ")));
    });
}

void ReplayRecorder::openFeed(const std::string& path) const {
    device().openLink(FEED_HOST + path);
}

void ReplayRecorder::afterLateSteps() {
    if (!recording || paused || view || Time::scale() < STANDSTILL_SCALE) return;
    time += std::min(Time::realDelta(), LONGEST_STEP);
    if (time < nextSample) return;
    // Counting from the time that was due keeps the rhythm: due at 0.05 and reached at 0.06, the
    // next sample is due at 0.10. After a long frame that reaches 0.20 it is due at 0.20, so
    // missed samples are not made up for.
    nextSample = std::max(nextSample + 1 / SAMPLES_PER_SECOND, time);
    reel->sample(time);
    if (time < nextTrim) return;
    nextTrim = time + TRIM_PERIOD;
    reel->trim(maxSeconds, MAX_BYTES);
}

}  // namespace qm
