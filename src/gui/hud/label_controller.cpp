/*
 * Writes the counters and runs the small, medium and big labels as chains of tweens: each pops in,
 * and the end of its scale tween starts its fade-out. A new text simply replaces the small and
 * medium labels, while big ones share a queue sorted by priority. That queue and bigLabelVisible
 * are read and changed by updateBigLabel, by the countdown and by two timed routines, so a change
 * to one of these must be checked against the others.
 */
#include "gui/hud/label_controller.h"

#include <algorithm>

#include "gui/localization/string_keys.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/tween.h"

namespace qm {
namespace {

constexpr Vec3 POP_FROM_SCALE{0.5f};
// The countdown starts at twenty times its size and shrinks into place, where the other labels
// grow from half.
constexpr Vec3 COUNTER_FROM_SCALE{20};
constexpr Vec3 FULL_SCALE{1};
/// From the start of the fade-out step until the big label is free again.
constexpr double BIG_LABEL_TURN = 4;
constexpr Vec3 GAIN_RISE{0, 60, 0};
constexpr float GAIN_DURATION = 1;

void write(Label& label, const std::string& text, Color color) {
    label.setColor(color);
    label.setText(text);
}

void showGain(int added, Label& label, AlphaTween& alpha, PositionTween& position) {
    // A loss or a zero leaves the gain label as it is. A gain of 25 shows "+25", which rises by 60
    // and fades out over the same second.
    if (added <= 0) return;
    label.setText("+" + std::to_string(added));
    alpha.play(1, 0, GAIN_DURATION);
    position.play(Vec3(0), GAIN_RISE, GAIN_DURATION);
}

}  // namespace

void GUIElement::describe(Record<GUIElement>& record) {
    record.field("smallLabel", &GUIElement::smallLabel)
        .field("smallLabelAlpha", &GUIElement::smallLabelAlpha)
        .field("smallLabelScale", &GUIElement::smallLabelScale)
        .field("mediumLabel", &GUIElement::mediumLabel)
        .field("mediumLabelAlpha", &GUIElement::mediumLabelAlpha)
        .field("mediumLabelScale", &GUIElement::mediumLabelScale)
        .field("bigLabel", &GUIElement::bigLabel)
        .field("bigLabelAlpha", &GUIElement::bigLabelAlpha)
        .field("bigLabelScale", &GUIElement::bigLabelScale)
        .field("TimerLabel", &GUIElement::TimerLabel)
        .field("PointsLabel", &GUIElement::PointsLabel)
        .field("PointsPulse", &GUIElement::PointsPulse)
        .field("ResourcesGoldLabel", &GUIElement::ResourcesGoldLabel)
        .field("ResourcesGemsLabel", &GUIElement::ResourcesGemsLabel)
        .field("ResourcesGoldAddedLabel", &GUIElement::ResourcesGoldAddedLabel)
        .field("ResourcesGemsAddedLabel", &GUIElement::ResourcesGemsAddedLabel)
        .field("ResourcesGoldAddedAlpha", &GUIElement::ResourcesGoldAddedAlpha)
        .field("ResourcesGemsAddedAlpha", &GUIElement::ResourcesGemsAddedAlpha)
        .field("ResourcesGoldAddedPosition", &GUIElement::ResourcesGoldAddedPosition)
        .field("ResourcesGemsAddedPosition", &GUIElement::ResourcesGemsAddedPosition);
}

void LabelController::describe(Type<LabelController>& type) {
    type.field("elements", &LabelController::elements);
}

void LabelController::updateSmallLabel(const std::string& text, Color color) {
    write(*elements.smallLabel, text, color);
    elements.smallLabelAlpha->play(0, 1, SMALL_LABEL_ALPHA_DURATION);
    elements.smallLabelScale->play(POP_FROM_SCALE, FULL_SCALE, SMALL_LABEL_SCALE_DURATION);
    // The fade-out hangs on the scale tween, so it begins only once the label has reached full
    // size.
    elements.smallLabelScale->setEndStep(this, &LabelController::fadeSmallLabelOut);
}

void LabelController::fadeSmallLabelOut() {
    elements.smallLabelAlpha->play(1, 0, SMALL_LABEL_ALPHA_DURATION, SMALL_LABEL_DELAY_DURATION);
    // Clears the step so that it runs once for each update, which sets it anew.
    elements.smallLabelScale->clearEndStep();
}

void LabelController::updateMediumLabel(const std::string& text, Color color) {
    write(*elements.mediumLabel, text, color);
    elements.mediumLabelAlpha->play(0, 1, MEDIUM_LABEL_ALPHA_DURATION);
    elements.mediumLabelScale->play(POP_FROM_SCALE, FULL_SCALE, MEDIUM_LABEL_SCALE_DURATION);
    elements.mediumLabelScale->setEndStep(this, &LabelController::fadeMediumLabelOut);
}

// Same chain as the small label, but with a pause: 0.5 to pop in, 1.5 to stand and 0.5 to fade,
// about 2.5 seconds in all.
void LabelController::fadeMediumLabelOut() {
    elements.mediumLabelAlpha->play(1, 0, MEDIUM_LABEL_ALPHA_DURATION, MEDIUM_LABEL_DELAY_DURATION);
    elements.mediumLabelScale->clearEndStep();
}

void LabelController::updateBigLabel(const std::string& text, Color color, int priority) {
    const LabelsPriority entry(priority, text, color);
    if (bigLabelPriority.empty()) {
        bigLabelPriority.push_back(entry);
    } else if (bigLabelVisible && priority < bigLabelPriority.front().Priority()) {
        // The more urgent entry takes the head's place, and the old head is dropped rather than
        // queued again. The queue stays sorted, as the new priority is lower than the one it
        // replaces.
        bigLabelPriority.front() = entry;
    } else if (bigLabelVisible) {
        // upper_bound puts the entry behind those of equal priority, so they keep their order of
        // arrival. Since its priority is not below the head's, it never lands in front of the
        // label on show: 40 added to 20, 40 goes last.
        bigLabelPriority.insert(std::ranges::upper_bound(bigLabelPriority, priority, {}, &LabelsPriority::Priority),
                                entry);
        return;
    }
    // Old timers are stopped only when a new text was started. On false, animateBigLabel has just
    // booked a routine itself, which stopping them all would kill.
    if (animateBigLabel(bigLabelPriority.front())) stopAllRoutines();
    bigLabelVisible = true;
}

bool LabelController::animateBigLabel(const LabelsPriority& entry) {
    // The same text is not animated again; only the next turn is booked.
    if (elements.bigLabel->text() == entry.Text()) {
        startRoutine(takeNextBigLabel());
        return false;
    }
    write(*elements.bigLabel, entry.Text(), entry.Color());
    elements.bigLabelAlpha->play(0, 1, BIG_LABEL_ALPHA_DURATION);
    elements.bigLabelScale->play(POP_FROM_SCALE, FULL_SCALE, BIG_LABEL_SCALE_DURATION);
    elements.bigLabelScale->setEndStep(this, &LabelController::fadeBigLabelOut);
    return true;
}

void LabelController::fadeBigLabelOut() {
    elements.bigLabelAlpha->play(1, 0, BIG_LABEL_ALPHA_DURATION, BIG_LABEL_DELAY_DURATION);
    if (!bigLabelPriority.empty()) startRoutine(takeNextBigLabel());
    startRoutine(resetBigLabelVisibility());
}

Routine LabelController::takeNextBigLabel() {
    // The wait outlasts the fade-out, which ends after 3 + 0.5 = 3.5 seconds.
    co_await realSeconds(BIG_LABEL_TURN);
    if (bigLabelPriority.empty()) {
        bigLabelVisible = false;
    } else {
        // The entry is passed by reference, so it can be popped only afterwards. With A on show
        // and B behind it, the first turn meets A's own text, books another turn and drops A; the
        // second brings up B.
        animateBigLabel(bigLabelPriority.front());
        bigLabelPriority.pop_front();
    }
}

Routine LabelController::resetBigLabelVisibility() {
    co_await realSeconds(BIG_LABEL_TURN);
    bigLabelVisible = false;
}

void LabelController::showCounter(const std::string& counterValue) {
    bigLabelVisible = true;
    bigLabelPriority.clear();
    // Written without comparing texts, so each count replays the animation, and an empty text
    // wipes the label.
    write(*elements.bigLabel, counterValue, Color::white());
    elements.bigLabelAlpha->play(0, 1, COUNTER_ALPHA_DURATION);
    elements.bigLabelScale->play(COUNTER_FROM_SCALE, FULL_SCALE, COUNTER_SCALE_DURATION);
}

void LabelController::updatePoints(int total, int) {
    elements.PointsLabel->setText(localize(StringKeys::POINTS) + std::to_string(total));
    // A total of 0, as at a reset, does not pulse.
    if (elements.PointsPulse && total > 0) elements.PointsPulse->restart();
}

void LabelController::updateTimer(const std::string& formattedTime, Color color) {
    write(*elements.TimerLabel, formattedTime, color);
}

// The total is written whatever the sign of added; only a gain is animated.
void LabelController::updateGold(int total, int added) {
    elements.ResourcesGoldLabel->setText(std::to_string(total));
    showGain(added, *elements.ResourcesGoldAddedLabel, *elements.ResourcesGoldAddedAlpha,
             *elements.ResourcesGoldAddedPosition);
}

void LabelController::updateGems(int total, int added) {
    elements.ResourcesGemsLabel->setText(std::to_string(total));
    showGain(added, *elements.ResourcesGemsAddedLabel, *elements.ResourcesGemsAddedAlpha,
             *elements.ResourcesGemsAddedPosition);
}

void LabelController::setResources(int totalGold, int totalGems) {
    // Adding 0 sets the totals without a rising amount.
    updateGold(totalGold, 0);
    updateGems(totalGems, 0);
}

}  // namespace qm
