/*
 * Shows the thumbnail of the last recording in a bordered frame with a play button, and moves that
 * frame onto one of several markers in the scene. EveryplayReplayer decides when and where: it
 * asks EveryplayController whether there is something to offer, then tells its EPFrame what to
 * draw. Two delayed routines, one to stop the recording and one to show the frame, can each be
 * restarted or cancelled. When nothing can be shown yet, isWillingToShowFrame keeps the wish until
 * hideReplayer withdraws it.
 */
#include "promotion/replays/everyplay_replayer.h"

#include "platform/render/asset_codecs.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/hit_area.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"
#include "promotion/replays/everyplay_controller.h"

namespace qm {

void EPFrame::describe(Type<EPFrame>& type) {
    type.field("playButton", &EPFrame::playButton)
        .field("frame", &EPFrame::frame)
        .field("FrameSprite", &EPFrame::FrameSprite)
        .field("replayPanel", &EPFrame::replayPanel)
        .field("frameWidth", &EPFrame::frameWidth);
}

ScaleTween& EPFrame::playButtonTween() {
    if (!buttonScale) buttonScale = playButton->get<ScaleTween>();
    return *buttonScale;
}

void EPFrame::showPlayerWithTexture(TexturePtr thumbnail, bool shouldAnimate) {
    setFrameTexture(std::move(thumbnail));
    replayPanel->setActive(true);
    playButtonTween().setEnabled(shouldAnimate);
}

void EPFrame::setFrameTexture(TexturePtr textureToSet) {
    frame->setTexture(std::move(textureToSet));
}

void EPFrame::hidePlayer(TexturePtr newTexture) {
    // The texture is replaced first, so the frame no longer holds the old thumbnail while it is
    // out of sight.
    setFrameTexture(std::move(newTexture));
    hidePlayer();
}

void EPFrame::hidePlayer() {
    playButtonTween().setEnabled(false);
    replayPanel->setActive(false);
}

void EPFrame::changePosition(const TextureView& tf) {
    constexpr float BUTTON_SHARE = 0.9f;
    object().setPose(tf.object().position(), tf.object().rotation());
    FrameSprite->object().setPose(tf.object().position(), tf.object().rotation());
    FrameSprite->setSize(tf.size());

    // The border takes frameWidth from each side: with 10, a marker of 420 by 260 leaves a picture
    // of 400 by 240 and a hit area of 360 by 216.
    const Vec2 inner = tf.size() - 2 * static_cast<float>(frameWidth);
    frame->setSize(inner);
    frame->object().setLocalPosition(Vec3(0));
    frame->object().setLocalRotation(NO_ROTATION);
    playButton->get<HitArea>()->setSize(inner * BUTTON_SHARE);
}

void EveryplayReplayer::describe(Type<EveryplayReplayer>& type) {
    using Self = EveryplayReplayer;
    type.field("frame", &Self::frame)
        .field("positioningTextures", &Self::positioningTextures)
        .field("defaultTexture", &Self::defaultTexture)
        .field("animatePlayButton", &Self::animatePlayButton)
        .field("timeForStopRecordingCoroutine", &Self::timeForStopRecordingCoroutine)
        .field("timeForShowingFrameCoroutine", &Self::timeForShowingFrameCoroutine)
        .field("defaultFrame", &Self::defaultFrame)
        .method("showMainReplayer", &Self::showMainReplayer)
        .method("hideReplayer", &Self::hideReplayer)
        .method("replay", &Self::replay);
}

void EveryplayReplayer::onCreate() {
    EveryplayController::Instance()->checkUserEnabled();
    // Markers only lend their place and size, so their own pictures are cleared, and so is that of
    // a parent that has one.
    for (const Ref<TextureView>& marker : positioningTextures) {
        marker->setTexture(nullptr);
        if (const auto holder = marker->object().parent()->get<TextureView>()) holder->setTexture(nullptr);
    }
    frame->hidePlayer(defaultTexture);
}

bool EveryplayReplayer::showReplayerInPosition(int index, bool showWhenReady) {
    // The move comes before the check, so the new place holds even when nothing can be shown. An
    // index out of range leaves the frame where it was.
    if (index >= 0 && index < std::ssize(positioningTextures)) frame->changePosition(*positioningTextures[index]);
    EveryplayController& replays = *EveryplayController::Instance();
    if (!replays.isRecordingAndReturnThumbnail()) {
        // Or-ed in, so a later call with showWhenReady false does not cancel an earlier wish.
        isWillingToShowFrame |= showWhenReady;
        return false;
    }
    frame->showPlayerWithTexture(replays.getThumbnail() ? replays.getThumbnail() : defaultTexture, animatePlayButton);
    return true;
}

void EveryplayReplayer::hideReplayer() {
    // Both timers go first: a showFrameSoon still waiting would bring the frame back after it was
    // hidden.
    stopStopCoroutine();
    stopShowFrameCoroutine();
    isWillingToShowFrame = false;
    frame->hidePlayer(defaultTexture);
}

void EveryplayReplayer::replay() {
    EveryplayController::Instance()->tryToPlayLastRecording();
}

void EveryplayReplayer::startStopCoroutine() {
    stopStopCoroutine();
    // Must follow the call above, which clears the flag.
    isWaitingForStop = true;
    stopping = startRoutine(stopRecordingSoon());
}

void EveryplayReplayer::stopStopCoroutine() {
    stopRoutine(stopping);
    isWaitingForStop = false;
}

void EveryplayReplayer::startShowFrameCoroutine() {
    stopShowFrameCoroutine();
    showing = startRoutine(showFrameSoon());
}

Routine EveryplayReplayer::stopRecordingSoon() {
    co_await realSeconds(timeForStopRecordingCoroutine);
    isWaitingForStop = false;
    EveryplayController::Instance()->stopRecording();
}

Routine EveryplayReplayer::showFrameSoon() {
    // If both routines start together with the default delays, this one looks for a thumbnail 0.15
    // s after the recording was told to stop (0.3 against 0.15).
    co_await realSeconds(timeForShowingFrameCoroutine);
    showReplayerInPosition(defaultFrame, true);
}

}  // namespace qm
