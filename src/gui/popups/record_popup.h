#pragma once

#include <array>

#include "gui/panels/panel_animation_info.h"
#include "gui/popups/record_data.h"
#include "platform/scene/component.h"

namespace qm {

class EveryplayReplayer;
class Label;
class RewardPopup;
class Sprite;

/// Shows the result of a time challenge: its sections come in one by one, the points count up, and each star pops in as
/// the count reaches it. It runs in real time, since the game is paused behind it.
class RecordPopup : public Component {
public:
    static constexpr float TWEEN_SCALE_FROM = 100;
    static constexpr float TIME_FOR_POINT_COUNTER = 3;

    struct GuiElements {
        static void describe(Record<GuiElements>& record);

        Ref<AlphaTween> FirstStarAlpha, SecondStarAlpha, ThirdStarAlpha;
        Ref<ScaleTween> FirstStarScale, SecondStarScale, ThirdStarScale;
        std::vector<Ref<Sprite>> previousRecordStars;
        Ref<Sprite> GoldSprite, GemsSprite;
        Ref<Label> goldValue, gemsValue, TotalPoints, previousRecord, TitleLabel;
        ClipPtr shakeClip;  ///< plays on a star's parent as the star lands
        Ref<PanelAnimationInfo> MainMenuAnimation, RestartAnimation, ReturnAnimation;
        Ref<PanelAnimationInfo> FacebookAnimation, TwitterAnimation, CloseAnimation;
        Ref<PanelAnimationInfo> GemAnimation, GoldAnimation, BackgroundAnimation, StarsAnimation;
        Ref<Object> ShareWithFriends;  ///< makes way for a replay's thumbnail
        Ref<RewardPopup> rewardPopup;
        Ref<ScaleTween> restartButtonPulse, resumeButtonPulse;
    };

    static void describe(Type<RecordPopup>& type);

    /// Before each showing, since hiding forgets the result.
    void setRecordData(const RecordData& record);
    void showPopup(bool show, Ref<EveryplayReplayer> replayer);
    /// Starts or resets the show without a thumbnail, and leaves the panel itself as it is.
    void showPopup(bool show);
    void hide();
    /// Without the waits.
    void forceShowPopup(bool show);
    /// Skips to the final values.
    void forceFastShow();
    void hideRewardPopup();

private:
    struct Star {
        AlphaTween& alpha;
        ScaleTween& scale;
        int threshold;
        int gemsSoFar;  // its own, and those of the stars before it
    };
    static constexpr int STAR_COUNT = 3;

    void onStart() override;
    void onFrame() override;

    Star star(int index) const;
    void startShowOrReset(bool show);
    Routine showSequence();
    Routine waitUnlessSkipping(float duration);
    void showButtons(bool show);
    void popStarsUpTo(float score);
    template <int INDEX>
    void shakeStar();
    void finalizeAnimation();
    void hideThumbnail();
    void reset();

    GuiElements elements;
    RecordData result;
    Ref<PanelAnimationInfo> recordPopup;
    RoutineId sequence{};
    bool forceFastshow = false;
    bool finalized = false;

    // The count-up.
    bool pointCounter = false;
    float timeForPointCounter = TIME_FOR_POINT_COUNTER;
    float currentPoints = 0;
    float currentGold = 0;
    float timeStep = 0;  // points per second
    float goldStep = 0;
    float loopAudioTimmer = 0;
    std::array<bool, STAR_COUNT> starShown{};

    // The replay's thumbnail.
    Ref<EveryplayReplayer> epReplayer;
    bool everyPlayOn = false;
    bool everyplayFinished = false;
};

}  // namespace qm
