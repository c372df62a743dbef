#include "promotion/replays/everyplay_controller.h"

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
constexpr int THUMBNAIL_WIDTH = 256;

void trace(std::string_view step) {
    if (EveryplayController::isTestMode) logInfo("Replays: {}", step);
}

void traceState(std::string_view state) {
    if (EveryplayController::isTestMode || EveryplayController::shouldDisplayState) logInfo("Replays: {}", state);
}

TexturePtr blankThumbnail() {
    const Window& window = graphics().window();
    const int shorter = std::min(window.width(), window.height());
    const int longer = std::max({window.width(), window.height(), 1});
    return Texture::create(Picture(THUMBNAIL_WIDTH, std::max(THUMBNAIL_WIDTH * shorter / longer, 1)));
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
    if (!recordigEnabledByUser) previousThumbnail = nullptr;
}

void EveryplayController::setUserEnabled(bool enabled) {
    recordigEnabledByUser = enabled;
    PrefsKeysMain::setReplaysOn(enabled);
}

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
    if (isRecording) return true;
    shouldTakeThumbnais = showThumbnailInstantlyAfterLoad = isRemoved = false;
    previousThumbnail = nullptr;
    replayRecorder().start();
    return true;
}

bool EveryplayController::tryToStartRecordingWithRandomThumbnail() {
    return tryToStartRecordingWithRandomThumbnail(thumbnailMin, thumbnailMax, THUMBNAIL_WINDOW);
}

bool EveryplayController::tryToStartRecordingWithRandomThumbnail(float min, float max, float maxLength) {
    maxThumbnailTime = Time::now() + maxLength;
    thumbnailMin = min;
    thumbnailMax = max;
    if (!tryToStartRecording()) return false;
    shouldTakeThumbnais = true;
    startThumbnails();
    return true;
}

void EveryplayController::startAgain() {
    shouldTakeThumbnais ? tryToStartRecordingWithRandomThumbnail() : tryToStartRecording();
}

void EveryplayController::stopRecording() {
    trace("stop");
    if (!isRecording) return;
    stopRoutine(thumbnailRoutine);
    replayRecorder().stop();
}

void EveryplayController::restartRecording() {
    trace("restart");
    if (!isRecording) return void(tryToStartRecordingWithRandomThumbnail());
    restartRecordingAfterStop = true;
    stopRecording();
}

void EveryplayController::pauseRecording() {
    trace("pause");
    if (!isRecording) return;
    stopRoutine(thumbnailRoutine);
    replayRecorder().pause();
}

void EveryplayController::resumeRecording() {
    trace("resume");
    if (!isRecording) return startAgain();
    if (shouldTakeThumbnais) startThumbnails();
    replayRecorder().resume();
}

void EveryplayController::removeRecording() {
    trace("remove");
    shouldPlayAfterStop = restartRecordingAfterStop = shouldTakeThumbnais = isRecordingFinished = false;
    isRemoved = true;
    previousThumbnail = nullptr;
    stopRoutine(thumbnailRoutine);
    replayRecorder().discard();
}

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
    traceState(ready ? "ready" : "not supported");
    recordingEnabledEventReceived = true;
}

void EveryplayController::OnRecordingStarted() {
    traceState("recording");
    shouldPlayAfterStop = isRecordingFinished = false;
    isRecording = true;
}

void EveryplayController::OnRecordingStopped() {
    traceState(isRemoved ? "idle" : "finished");
    isRecording = false;
    isRecordingFinished = !isRemoved;
    if (shouldPlayAfterStop) return replayRecorder().playLastRecording();
    if (std::exchange(restartRecordingAfterStop, false)) startAgain();
}

void EveryplayController::startThumbnails() {
    stopRoutine(thumbnailRoutine);
    thumbnailRoutine = startRoutine(takeThumbnailRandom());
}

Routine EveryplayController::takeThumbnailRandom() {
    // Thumbnails are only for the eye, so a game plays the same with and without them.
    Random random(Time::frame());
    while (Time::now() < maxThumbnailTime) {
        co_await seconds(random.range(thumbnailMin, thumbnailMax));
        takeThumbnail();
    }
}

void EveryplayController::takeThumbnail() {
    if (!replayRecorder().isPaused()) replayRecorder().takeThumbnail(blankThumbnail());
}

void EveryplayController::OnThumbnailReady(TexturePtr thumbnail, bool) {
    if (thumbnail && !isRemoved) ThumbnailSuccess(std::move(thumbnail));
}

void EveryplayController::ThumbnailSuccess(TexturePtr thumbnail) {
    trace("thumbnail");
    previousThumbnail = std::move(thumbnail);
    if (std::exchange(showThumbnailInstantlyAfterLoad, true)) putIntoFrame();
}

void EveryplayController::putIntoFrame() {
    if (replayer && replayer->frame) replayer->frame->setFrameTexture(previousThumbnail);
}

void EveryplayController::reloadThumbnail() {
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
    showThumbnailInstantlyAfterLoad = true;
    takeThumbnail();
    return true;
}

bool EveryplayController::getRecordingWithThumbnail() const {
    return isTestMode || (previousThumbnail && (isRecording || isRecordingFinished));
}

void EveryplayInitializer::describe(Type<EveryplayInitializer>& type) {
    type.field("shouldInitialize", &EveryplayInitializer::shouldInitialize)
        .field("enableSingleCore", &EveryplayInitializer::enableSingleCore)
        .field("maxVideoLength", &EveryplayInitializer::maxVideoLength);
}

void EveryplayInitializer::onCreate() {
    if (!shouldInitialize) return;
    replayRecorder().initialize(maxVideoLength, enableSingleCore);
    EveryplayController::Instance()->StartState();
}

void EPHelper::describe(Type<EPHelper>& type) {
    type.method("everyplayLink", &EPHelper::everyplayLink);
}

void EPHelper::everyplayLink() {
    AnalyticsController::reportEveryplayButtonClicked(runtime().sceneName());
    replayRecorder().openFeed("/feed/game");
}

}  // namespace qm
