/*
 * Steers the replay recorder and mirrors its state. The commands ask the recorder to act, while
 * isRecording and isRecordingFinished follow from its events, so a command's effect shows once the
 * matching handler has run. Playing or restarting a running recording therefore sets a flag,
 * stops, and leaves the rest to OnRecordingStopped(). Beside this, a routine requests thumbnails
 * at random intervals; the latest is kept and put into the replayer's frame. StartState() must
 * have run before the events can arrive.
 */
#include "promotion/replays/everyplay_controller.h"

#include <bit>

#include "analytics/analytics_controller.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/scene/type.h"
#include "platform/services/replay/replay_recorder.h"
#include "promotion/replays/everyplay_replayer.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

constexpr float THUMBNAIL_WINDOW = 300;
constexpr unsigned THUMBNAIL_WIDTH = 256;

void trace(std::string_view step) {
    if (EveryplayController::isTestMode) logInfo("Replays: {}", step);
}

// Makes the texture that is handed to the recorder for a thumbnail, in landscape whatever the
// window's orientation. A 1080 by 1920 window gives 256 * 1080 / 1920 = 144, so 256 by 144, or 256
// by 256 where powers of two are needed. The lower limits of 1 prevent a division by zero and an
// empty texture.
TexturePtr blankThumbnail() {
    const Window& window = graphics().window();
    const int shorter = std::min(window.width(), window.height());
    const int longer = std::max({window.width(), window.height(), 1});
    glm::uvec2 size(THUMBNAIL_WIDTH, std::max(THUMBNAIL_WIDTH * shorter / longer, 1u));
    if (replayRecorder().needsPowerOfTwoThumbnails) size = {std::bit_ceil(size.x), std::bit_ceil(size.y)};
    return Texture::create(Picture(static_cast<int>(size.x), static_cast<int>(size.y)));
}

}  // namespace

Ref<EveryplayController> EveryplayController::Instance() {
    if (!instance) {
        instance = Object::create("EveryplayController")->add<EveryplayController>();
        instance->object().keepAcrossScenes();
    }
    return instance;
}

void EveryplayController::StartState() {
    // A second call would subscribe the handlers twice.
    if (std::exchange(listenersAdded, true)) return;
    ReplayRecorder& recorder = replayRecorder();
    recorder.readyForRecording.subscribe(this, &EveryplayController::OnReadyForRecording);
    recorder.recordingStarted.subscribe(this, &EveryplayController::OnRecordingStarted);
    recorder.recordingStopped.subscribe(this, &EveryplayController::OnRecordingStopped);
    recorder.thumbnailReady.subscribe(this, &EveryplayController::OnThumbnailReady);
    checkUserEnabled();
}

void EveryplayController::checkUserEnabled() {
    recordigEnabledByUser = PrefsKeysMain::getReplaysOn();
    if (!recordigEnabledByUser) forgetThumbnail();
}

void EveryplayController::forgetThumbnail() {
    previousThumbnail = nullptr;
    thumbnailReady = false;
}

// Turning replays off does not stop a running recording; the thumbnail is forgotten at the next
// checkUserEnabled().
void EveryplayController::setUserEnabled(bool enabled) {
    recordigEnabledByUser = enabled;
    PrefsKeysMain::setReplaysOn(enabled);
}

// False until the recorder has sent its ready event, even on a device that supports recording.
bool EveryplayController::checkDeviceEnabled() const {
    return recordingEnabledEventReceived && replayRecorder().isRecordingSupported();
}

bool EveryplayController::checkEnabled() {
    checkUserEnabled();
    return recordigEnabledByUser && checkDeviceEnabled();
}

bool EveryplayController::tryToStartRecording() {
    trace("start");
    if (!checkEnabled()) return false;
    // A running recording goes on with its flags and thumbnail untouched.
    if (isRecording) return true;
    // Clearing isRemoved lets the new recording accept thumbnails and count as finished when it
    // stops.
    shouldTakeThumbnais = showThumbnailInstantlyAfterLoad = isRemoved = false;
    forgetThumbnail();
    replayRecorder().start();
    return true;
}

bool EveryplayController::tryToStartRecordingWithRandomThumbnail() {
    return tryToStartRecordingWithRandomThumbnail(thumbnailMin, thumbnailMax, THUMBNAIL_WINDOW);
}

bool EveryplayController::tryToStartRecordingWithRandomThumbnail(float min, float max, float maxLength) {
    // The limits are stored even if the start fails, and later calls without arguments reuse the
    // two intervals.
    maxThumbnailTime = Time::now() + maxLength;
    thumbnailMin = min;
    thumbnailMax = max;
    if (!tryToStartRecording()) return false;
    // Must follow tryToStartRecording(), which clears this flag when it begins a new recording.
    shouldTakeThumbnais = true;
    startThumbnails();
    return true;
}

// Repeats the previous way of starting, with or without thumbnails.
void EveryplayController::startAgain() {
    shouldTakeThumbnais ? tryToStartRecordingWithRandomThumbnail() : tryToStartRecording();
}

void EveryplayController::stopRecording() {
    trace("stop");
    if (!isRecording) return;
    stopThumbnails();
    replayRecorder().stop();
}

void EveryplayController::restartRecording() {
    trace("restart");
    if (!isRecording) return void(tryToStartRecordingWithRandomThumbnail());
    // Set before the stop, because OnRecordingStopped() reads it.
    restartRecordingAfterStop = true;
    stopRecording();
}

void EveryplayController::pauseRecording() {
    trace("pause");
    if (!isRecording) return;
    stopThumbnails();
    replayRecorder().pause();
    isPaused = true;
    traceState();
}

void EveryplayController::resumeRecording() {
    trace("resume");
    if (!isRecording) return startAgain();
    // The routine was stopped by the pause. Its deadline is not moved, so a long pause can use up
    // the time for thumbnails.
    if (shouldTakeThumbnais) startThumbnails();
    replayRecorder().resume();
    isPaused = false;
    traceState();
}

void EveryplayController::removeRecording() {
    trace("remove");
    // With these cleared before the discard, the stop event that may follow neither plays nor
    // restarts anything, and isRemoved keeps it from marking the recording as finished.
    shouldPlayAfterStop = restartRecordingAfterStop = shouldTakeThumbnais = isRecordingFinished = false;
    isRemoved = true;
    forgetThumbnail();
    stopThumbnails();
    replayRecorder().discard();
}

// Plays a finished recording at once, or stops a running one and plays it from
// OnRecordingStopped(). With neither, nothing happens.
void EveryplayController::tryToPlayLastRecording() {
    trace("play");
    if (isRecordingFinished) return replayRecorder().playLastRecording();
    if (!isRecording) return;
    shouldPlayAfterStop = true;
    stopRecording();
}

void EveryplayController::setMetadata(const std::string& key, const std::string& value) {
    replayRecorder().setMetadata(key, value);
}

void EveryplayController::OnReadyForRecording(bool ready) {
    recordingEnabledEventReceived = true;
    recordingEnabledByDevice = ready && replayRecorder().isRecordingSupported();
    traceState();
}

void EveryplayController::OnRecordingStarted() {
    shouldPlayAfterStop = isRecordingFinished = isPaused = false;
    isRecording = true;
    traceState();
}

void EveryplayController::OnRecordingStopped() {
    isRecording = false;
    isRecordingFinished = !isRemoved;
    traceState();
    // Playing takes precedence over restarting.
    if (shouldPlayAfterStop) return replayRecorder().playLastRecording();
    if (std::exchange(restartRecordingAfterStop, false)) startAgain();
}

void EveryplayController::traceState() const {
    if (!isTestMode && !shouldDisplayState) return;
    logInfo("Replays: device {}, user {}, recording {}, paused {}, finished {}, taking thumbnails {}, has one {}",
            recordingEnabledByDevice, recordigEnabledByUser, isRecording, isPaused, isRecordingFinished,
            isThumbnailCoroutineActive, thumbnailReady);
}

void EveryplayController::stopThumbnails() {
    stopRoutine(thumbnailRoutine);
    isThumbnailCoroutineActive = false;
}

void EveryplayController::startThumbnails() {
    // Ends an earlier routine first, so that two never request thumbnails side by side.
    stopRoutine(thumbnailRoutine);
    isThumbnailCoroutineActive = true;
    thumbnailRoutine = startRoutine(takeThumbnailRandom());
}

Routine EveryplayController::takeThumbnailRandom() {
    // Thumbnails are only for the eye, so a game plays the same with and without them.
    Random random(Time::frame());
    // The deadline is checked before the wait, not after it. With waits of 15 to 60 seconds and a
    // window of 300, a wait begun at 290 can still bring a thumbnail at 350.
    while (Time::now() < maxThumbnailTime) {
        co_await seconds(random.range(thumbnailMin, thumbnailMax));
        takeThumbnail();
    }
    isThumbnailCoroutineActive = false;
}

void EveryplayController::takeThumbnail() {
    if (!replayRecorder().isPaused()) replayRecorder().takeThumbnail(blankThumbnail());
}

void EveryplayController::OnThumbnailReady(TexturePtr thumbnail, bool) {
    // A thumbnail may arrive after removeRecording(); it is dropped so that the removed recording
    // leaves no picture.
    if (thumbnail && !isRemoved) ThumbnailSuccess(std::move(thumbnail));
}

void EveryplayController::ThumbnailSuccess(TexturePtr thumbnail) {
    trace("thumbnail");
    previousThumbnail = std::move(thumbnail);
    thumbnailReady = true;
    // The first thumbnail after a start is just kept, as the flag is false then; this sets it, so
    // later ones go straight into the frame.
    if (std::exchange(showThumbnailInstantlyAfterLoad, true)) putIntoFrame();
}

void EveryplayController::putIntoFrame() {
    if (replayer && replayer->frame) replayer->frame->setFrameTexture(previousThumbnail);
}

void EveryplayController::reloadThumbnail() {
    // The argument is passed by value, so the move in ThumbnailSuccess() does not empty the member
    // it came from.
    if (previousThumbnail) return ThumbnailSuccess(previousThumbnail);
    trace("ERROR - CANNOT RELOAD THUMBNAIL");
}

bool EveryplayController::isRecordingAndReturnThumbnail() {
    if (isTestMode) return true;
    if (previousThumbnail) {
        putIntoFrame();
        return true;
    }
    if (!isRecording && !isRecordingFinished) return false;
    // No picture yet: one is requested, and the flag sends it into the frame on arrival. While the
    // recorder is paused, takeThumbnail() requests nothing, yet the answer is still true.
    showThumbnailInstantlyAfterLoad = true;
    takeThumbnail();
    return true;
}

// Unlike isRecordingAndReturnThumbnail(), this demands an existing thumbnail and neither requests
// one nor touches the frame.
bool EveryplayController::getRecordingWithThumbnail() const {
    return isTestMode || (previousThumbnail && (isRecording || isRecordingFinished));
}

void EveryplayInitializer::describe(Type<EveryplayInitializer>& type) {
    type.field("shouldInitialize", &EveryplayInitializer::shouldInitialize)
        .field("enableSingleCore", &EveryplayInitializer::enableSingleCore)
        .field("maxVideoLength", &EveryplayInitializer::maxVideoLength);
}

void EveryplayInitializer::onCreate() {
    // When switched off, the recorder is not initialized here and the controller is not told to
    // listen.
    if (!shouldInitialize) return;
    replayRecorder().initialize(maxVideoLength, enableSingleCore);
    EveryplayController::Instance()->StartState();
}

void EPHelper::describe(Type<EPHelper>& type) {
    type.method("everyplayLink", &EPHelper::everyplayLink);
}

void EPHelper::everyplayLink() {
    // The scene's name tells the analytics where the button was pressed.
    AnalyticsController::reportEveryplayButtonClicked(runtime().sceneName());
    replayRecorder().openFeed("/feed/game");
}

}  // namespace qm
