#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace qm {

class ScaleTween;
class Sprite;
class TextureView;

/// A replay's thumbnail in its border, with a play button on it.
class EPFrame : public Component {
public:
    static void describe(Type<EPFrame>& type);

    void showPlayerWithTexture(TexturePtr thumbnail, bool shouldAnimate);
    void setFrameTexture(TexturePtr textureToSet);
    void hidePlayer(TexturePtr newTexture);
    void hidePlayer();
    /// Takes the place and the size of a marker.
    void changePosition(const TextureView& tf);

private:
    /// Looked up at first use: the replayer hides its frame at its creation, which may come before this frame's.
    ScaleTween& playButtonTween();

    Ref<Object> playButton;  // with a hit area and a scale tween
    Ref<ScaleTween> buttonScale;
    Ref<TextureView> frame;
    Ref<Sprite> FrameSprite;
    Ref<Object> replayPanel;
    int frameWidth = 10;
};

/// Offers the last replay beside the pause and record popups.
class EveryplayReplayer : public Component {
public:
    static void describe(Type<EveryplayReplayer>& type);

    /// Shows the frame on the marker of that index, if there is a replay to offer.
    bool showReplayerInPosition(int index, bool showWhenReady);
    bool showMainReplayer() { return showReplayerInPosition(0, true); }
    void hideReplayer();
    void replay();

    // Stopping the recording, and showing the frame at its default place, a moment of real time from now.
    void setDefaultFrame(int index) { defaultFrame = index; }
    void startStopCoroutine();
    void startShowFrameCoroutine();
    void stopStopCoroutine();
    void stopShowFrameCoroutine() { stopRoutine(showing); }

    Ref<EPFrame> frame;
    /// It was asked to show when there was nothing to offer.
    bool isWillingToShowFrame = false;
    /// The recording is to stop in a moment.
    bool isWaitingForStop = false;

private:
    void onCreate() override;
    Routine stopRecordingSoon();
    Routine showFrameSoon();

    std::vector<Ref<TextureView>> positioningTextures;
    TexturePtr defaultTexture;  // without one, the frame's own sprite shows
    bool animatePlayButton = true;
    float timeForStopRecordingCoroutine = 0.15f;
    float timeForShowingFrameCoroutine = 0.3f;
    int defaultFrame = 0;

    RoutineId stopping{};
    RoutineId showing{};
};

}  // namespace qm
