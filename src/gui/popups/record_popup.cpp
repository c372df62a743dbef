/*
 * Runs the result popup as a routine followed by a per-frame count. The show methods start
 * showSequence, which brings in the sections and then either finalizes at once or sets
 * pointCounter; from there onFrame raises points and gold and pops stars until the time is up.
 * Both ways end in finalizeAnimation, which writes the exact values over the counted ones. Hiding
 * stops the routine and calls reset, which clears the result, so setRecordData must come before
 * the next show. The flag forceFastshow is shared by all steps and cuts waits and count short.
 */
#include "gui/popups/record_popup.h"

#include "gui/localization/string_keys.h"
#include "gui/popups/reward_popup.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/render/asset_codecs.h"
#include "platform/scene/time.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"
#include "promotion/replays/everyplay_controller.h"
#include "promotion/replays/everyplay_replayer.h"
#include "state/static_helpers.h"

namespace qm {
namespace {

// A score below this skips the count-up: 49 points go straight to the final values, 50 are
// counted.
constexpr int LEAST_POINTS_TO_COUNT = 50;
constexpr float TICK_PERIOD = 0.32f;
constexpr float STAR_FADE_DURATION = 0.75f;
constexpr float STAR_FALL_DURATION = 0.5f;
constexpr float INSTANT = 0.1f;
constexpr float STAR_PITCHES[] = {1, 1.25f, 1.5f};
constexpr const char* SHAKE = "shake";
constexpr float SHAKE_SPEED = 2;
constexpr int RECORD_THUMBNAIL_SPOT = 1;
constexpr Vec3 OFF_SCREEN{10000};

void showAward(Label& label, int amount) {
    label.setText("+ " + std::to_string(amount));
}

/// Clips run in game time, which stands all but still behind the popup.
void playInRealTime(Animation& player, const std::string& clip, float speed) {
    // Dividing by the time scale cancels the slowdown: at scale 0.01 a speed of 2 becomes 200,
    // which plays as 2 in real time. At scale 0 the division is avoided and the plain speed is
    // set.
    player.setSpeed(clip, Time::scale() > 0 ? speed / Time::scale() : speed);
    player.play(clip);
}

}  // namespace

void RecordPopup::GuiElements::describe(Record<GuiElements>& record) {
    record.field("FirstStarAlpha", &GuiElements::FirstStarAlpha)
        .field("FirstStarScale", &GuiElements::FirstStarScale)
        .field("SecondStarAlpha", &GuiElements::SecondStarAlpha)
        .field("SecondStarScale", &GuiElements::SecondStarScale)
        .field("ThirdStarAlpha", &GuiElements::ThirdStarAlpha)
        .field("ThirdStarScale", &GuiElements::ThirdStarScale)
        .field("previousRecordStars", &GuiElements::previousRecordStars)
        .field("GoldSprite", &GuiElements::GoldSprite)
        .field("GemsSprite", &GuiElements::GemsSprite)
        .field("goldValue", &GuiElements::goldValue)
        .field("gemsValue", &GuiElements::gemsValue)
        .field("TotalPoints", &GuiElements::TotalPoints)
        .field("previousRecord", &GuiElements::previousRecord)
        .field("TitleLabel", &GuiElements::TitleLabel)
        .field("shakeClip", &GuiElements::shakeClip)
        .field("MainMenuAnimation", &GuiElements::MainMenuAnimation)
        .field("RestartAnimation", &GuiElements::RestartAnimation)
        .field("ReturnAnimation", &GuiElements::ReturnAnimation)
        .field("FacebookAnimation", &GuiElements::FacebookAnimation)
        .field("TwitterAnimation", &GuiElements::TwitterAnimation)
        .field("CloseAnimation", &GuiElements::CloseAnimation)
        .field("GemAnimation", &GuiElements::GemAnimation)
        .field("GoldAnimation", &GuiElements::GoldAnimation)
        .field("BackgroundAnimation", &GuiElements::BackgroundAnimation)
        .field("StarsAnimation", &GuiElements::StarsAnimation)
        .field("ShareWithFriends", &GuiElements::ShareWithFriends)
        .field("rewardPopup", &GuiElements::rewardPopup)
        .field("restartButtonPulse", &GuiElements::restartButtonPulse)
        .field("resumeButtonPulse", &GuiElements::resumeButtonPulse);
}

void RecordPopup::describe(Type<RecordPopup>& type) {
    type.field("elements", &RecordPopup::elements).method("forceFastShow", &RecordPopup::forceFastShow);
}

void RecordPopup::onStart() {
    recordPopup = sibling<PanelAnimationInfo>();
}

// Built afresh from the current result, so it follows setRecordData and reset. Gems add up from
// star to star: awards of 1, 2 and 3 give 1, 3 and 6, and saturatingAdd keeps huge awards from
// overflowing. The index must be 0 to 2, as it is not checked.
RecordPopup::Star RecordPopup::star(int index) const {
    const int one = result.gemAwardFirstStar;
    const int two = saturatingAdd(one, result.gemAwardSecondStar);
    const int three = saturatingAdd(two, result.gemAwardThirdStar);
    const Star stars[STAR_COUNT] = {
        {*elements.FirstStarAlpha, *elements.FirstStarScale, result.oneStarThreshold, one},
        {*elements.SecondStarAlpha, *elements.SecondStarScale, result.twoStarThreshol, two},
        {*elements.ThirdStarAlpha, *elements.ThirdStarScale, result.threeStarThreshold, three},
    };
    return stars[index];
}

void RecordPopup::setRecordData(const RecordData& record) {
    result = record;
    timeForPointCounter = TIME_FOR_POINT_COUNTER;
    // Gold per second: an award of 300 over 3 seconds gives 100. The constant is a float, so the
    // division keeps its fraction.
    goldStep = result.goldAward / TIME_FOR_POINT_COUNTER;
    elements.TitleLabel->setText(localize(result.isNewRecord ? StringKeys::NEW_RECORD : StringKeys::YOUR_SCORE));
    elements.previousRecord->setText(localize(StringKeys::BEST) + std::to_string(result.previousRecord));
    for (int index = 0; index < std::ssize(elements.previousRecordStars); ++index) {
        elements.previousRecordStars[index]->setAlpha(index < result.previousStars ? 1 : 0);
    }
}

void RecordPopup::showPopup(bool show, Ref<EveryplayReplayer> replayer) {
    forceFastshow = false;
    recordPopup->Animate(show, false);
    // On hiding, the replayer and everyPlayOn stay as they are, because hideThumbnail still needs
    // them; reset clears the flag afterwards.
    if (show) {
        epReplayer = replayer;
        everyPlayOn = EveryplayController::Instance()->isRecordingAndReturnThumbnail();
    }
    startShowOrReset(show);
}

void RecordPopup::showPopup(bool show) {
    if (show) everyPlayOn = false;
    startShowOrReset(show);
}

void RecordPopup::hide() {
    showPopup(false);
}

void RecordPopup::forceShowPopup(bool show) {
    // Set before the sequence starts, so that its first wait is already skipped. When hiding,
    // reset clears it again.
    forceFastshow = true;
    recordPopup->Animate(show, true);
    startShowOrReset(show);
}

void RecordPopup::forceFastShow() {
    // The popup can still be tapped while it fades away, when there is no result to show any more.
    if (finalized || forceFastshow || !(pointCounter || isRoutineRunning(sequence))) return;
    // The flag is raised afterwards so that the routine or the count, whichever is still under
    // way, also cuts itself short.
    finalizeAnimation();
    forceFastshow = true;
}

void RecordPopup::hideRewardPopup() {
    elements.rewardPopup->closeRewardPanel();
}

void RecordPopup::startShowOrReset(bool show) {
    // An earlier sequence must end first; otherwise it could go on showing sections after a reset
    // or run beside the new one.
    stopRoutine(sequence);
    if (show) {
        sequence = startRoutine(showSequence());
    } else {
        // Has to precede reset, which clears the everyPlayOn flag that hideThumbnail tests.
        hideThumbnail();
        reset();
    }
}

Routine RecordPopup::waitUnlessSkipping(float duration) {
    // The flag is tested only when a wait begins, so a tap during a wait shortens the later ones,
    // not the current one.
    if (!forceFastshow) co_await realSeconds(duration);
}

Routine RecordPopup::showSequence() {
    co_await waitUnlessSkipping(1);
    elements.BackgroundAnimation->Animate(true, false);
    showButtons(true);
    co_await waitUnlessSkipping(0.5f);
    elements.StarsAnimation->Animate(true, false);
    co_await waitUnlessSkipping(0.5f);
    elements.GemAnimation->Animate(true, forceFastshow);
    elements.GoldAnimation->Animate(true, forceFastshow);
    co_await waitUnlessSkipping(1);

    if (result.points < LEAST_POINTS_TO_COUNT || forceFastshow) co_return finalizeAnimation();
    currentPoints = 0;
    // Points per second, so that any score takes the same time to count: 600 points over 3 seconds
    // give 200.
    timeStep = result.points / TIME_FOR_POINT_COUNTER;
    pointCounter = true;
}

void RecordPopup::showButtons(bool show) {
    for (const auto& button : {elements.MainMenuAnimation, elements.RestartAnimation, elements.ReturnAnimation,
                               elements.FacebookAnimation, elements.TwitterAnimation, elements.CloseAnimation}) {
        button->Animate(show, forceFastshow);
    }
    if (show) elements.ShareWithFriends->setLocalPosition(everyPlayOn ? OFF_SCREEN : Vec3(0));

    // Reaching the threshold exactly earns the star. Without a star the restart button pulses,
    // with one the resume button does.
    const bool hasStar = result.points >= result.oneStarThreshold;
    elements.restartButtonPulse->setEnabled(!hasStar);
    elements.resumeButtonPulse->setEnabled(hasStar);
}

void RecordPopup::onFrame() {
    if (!pointCounter) return;
    const float delta = Time::realDelta();
    loopAudioTimmer += delta;
    if (loopAudioTimmer >= TICK_PERIOD) {
        loopAudioTimmer = 0;
        audio().play("point_loop", 0.5f);
    }
    elements.TotalPoints->setText(std::to_string(truncateToInt(currentPoints)));
    showAward(*elements.goldValue, truncateToInt(currentGold));

    timeForPointCounter -= delta;
    // The count ends by time and not by the points reached, so rounding in the steps cannot keep
    // it running.
    const bool isOver = timeForPointCounter <= 0 || forceFastshow;
    // The count only nears the score, so its last frame takes the score itself.
    if (!forceFastshow) popStarsUpTo(isOver ? result.points : currentPoints);
    // The cap keeps a long frame from overshooting: at 590 of 600 points, a step of 200 per second
    // times 0.1 would give 610. Gold has no cap, but finalizeAnimation replaces its label.
    currentPoints = std::min<float>(currentPoints + timeStep * delta, result.points);
    currentGold += goldStep * delta;
    if (!isOver) return;
    pointCounter = false;
    finalizeAnimation();
}

// The star's index is a template argument because the tween's end step is given as a plain member
// function, with no place for an index.
template <int INDEX>
void RecordPopup::shakeStar() {
    Animation& shaker = *star(INDEX).scale.object().parent()->getOrAdd<Animation>();
    shaker.addClip(elements.shakeClip, SHAKE);
    playInRealTime(shaker, SHAKE, SHAKE_SPEED);

    // Once finalized, the label already shows the full sum. A star that lands late would otherwise
    // put its smaller partial sum back, such as 1 over 6.
    if (!finalized) showAward(*elements.gemsValue, star(INDEX).gemsSoFar);
    if (const auto gems = elements.gemsValue->object().parent()->get<Animation>()) {
        playInRealTime(*gems, gems->defaultClip(), 1);
    }
}

// Safe to call each frame, since a star pops once per showing. One call can pop several: with
// thresholds 100, 200 and 300, a score of 250 pops the first two unless they were shown before.
void RecordPopup::popStarsUpTo(float score) {
    static constexpr std::array SHAKES = {&RecordPopup::shakeStar<0>, &RecordPopup::shakeStar<1>,
                                          &RecordPopup::shakeStar<2>};
    for (int index = 0; index < STAR_COUNT; ++index) {
        const Star next = star(index);
        // The exchange runs only when the threshold is reached, so a star still out of reach is
        // not marked as shown.
        if (score < next.threshold || std::exchange(starShown[index], true)) continue;
        audio().play("star_impact", 1.0f, STAR_PITCHES[index]);
        next.alpha.play(0, 1, STAR_FADE_DURATION);
        next.scale.play(Vec3(TWEEN_SCALE_FROM), Vec3(1), STAR_FALL_DURATION);
        next.scale.setEndStep(this, SHAKES[index]);
    }
}

// Can run twice in one showing, as after forceFastShow the routine or the next counting frame
// comes here too. The exchange on everyplayFinished keeps the thumbnail from being started again.
void RecordPopup::finalizeAnimation() {
    finalized = true;
    audio().play("point_end");
    elements.TotalPoints->setText(std::to_string(result.points));

    if (everyPlayOn && epReplayer && !std::exchange(everyplayFinished, true)) {
        epReplayer->setDefaultFrame(RECORD_THUMBNAIL_SPOT);
        epReplayer->startStopCoroutine();
        epReplayer->startShowFrameCoroutine();
    }
    for (int index = 0; index < STAR_COUNT; ++index) {
        const Star each = star(index);
        // A star still falling is left to its tween, which ends at full size and then shakes.
        // Earned stars that are not falling are put in place directly, without a shake.
        const bool isFalling = each.scale.enabled();
        if (result.points < each.threshold || isFalling) continue;
        each.alpha.play(1, 1, INSTANT);
        each.scale.object().setLocalScale(Vec3(1));
    }
    // The last star's sum covers all three awards.
    showAward(*elements.gemsValue, star(STAR_COUNT - 1).gemsSoFar);
    showAward(*elements.goldValue, result.goldAward);
    if (result.showRewardPopup) elements.rewardPopup->showReward(result.rewardInGold, result.rewardValue);
}

void RecordPopup::hideThumbnail() {
    StaticHelpers::Log("RecordPopup hides replayer");
    if (everyPlayOn && epReplayer) epReplayer->hideReplayer();
}

// Flags go first, so the Animate calls made through showButtons below no longer see forceFastshow
// set.
void RecordPopup::reset() {
    finalized = everyplayFinished = forceFastshow = everyPlayOn = pointCounter = false;
    currentPoints = currentGold = timeStep = goldStep = loopAudioTimmer = timeForPointCounter = 0;
    result = {};
    starShown = {};
    for (int index = 0; index < STAR_COUNT; ++index) {
        const Star each = star(index);
        // The tweens are switched off before the sprite is made transparent, so a half-played fade
        // cannot bring the star back.
        each.scale.setEnabled(false);
        each.alpha.setEnabled(false);
        each.alpha.sibling<Sprite>()->setAlpha(0);
    }
    for (const auto& section :
         {elements.BackgroundAnimation, elements.StarsAnimation, elements.GemAnimation, elements.GoldAnimation}) {
        section->Animate(false, false);
    }
    showButtons(false);
    hideRewardPopup();
    for (const auto& label : {elements.TotalPoints, elements.goldValue, elements.gemsValue}) label->setText("");
}

}  // namespace qm
