#pragma once

#include <deque>
#include <string>

#include "platform/scene/component.h"

namespace qm {

class AlphaTween;
class Label;
class PositionTween;
class ScaleTween;

/// The HUD's labels, with the tweens that move them.
struct GUIElement {
    static void describe(Record<GUIElement>& record);

    Ref<Label> smallLabel, mediumLabel, bigLabel;
    Ref<AlphaTween> smallLabelAlpha, mediumLabelAlpha, bigLabelAlpha;
    Ref<ScaleTween> smallLabelScale, mediumLabelScale, bigLabelScale;
    Ref<Label> TimerLabel;
    Ref<Label> PointsLabel;
    Ref<ScaleTween> PointsPulse;  ///< optional; plays when there are new points to show
    Ref<Label> ResourcesGoldLabel, ResourcesGemsLabel;
    // The amounts that rise from the totals.
    Ref<Label> ResourcesGoldAddedLabel, ResourcesGemsAddedLabel;
    Ref<AlphaTween> ResourcesGoldAddedAlpha, ResourcesGemsAddedAlpha;
    Ref<PositionTween> ResourcesGoldAddedPosition, ResourcesGemsAddedPosition;
};

/// A big label in the queue. Lower priorities show first.
class LabelsPriority {
public:
    static constexpr int LABEL_PRIOTITY_TIME_CHALLENGE_COUNTER = 10;
    static constexpr int LABEL_PRIOTITY_COMBO = 20;
    static constexpr int LABEL_PRIOTITY_INTERACTION = 30;
    static constexpr int LABEL_PRIOTITY_LOW = 40;

    LabelsPriority(int priority, std::string text, qm::Color color = qm::Color::white())
        : priority(priority), text(std::move(text)), color(color) {}

    int Priority() const { return priority; }
    const std::string& Text() const { return text; }
    qm::Color Color() const { return color; }

private:
    int priority;
    std::string text;
    qm::Color color;
};

/// Writes the HUD's counters, and animates the three labels that say what just happened: the small one for a hit, the
/// medium one for a step of a combo, and the big one for a finished combo and the countdown. All in real time.
class LabelController : public Component {
public:
    static constexpr float SMALL_LABEL_ALPHA_DURATION = 0.5f;
    static constexpr float SMALL_LABEL_SCALE_DURATION = 0.5f;
    static constexpr float SMALL_LABEL_DELAY_DURATION = 0;
    static constexpr float MEDIUM_LABEL_ALPHA_DURATION = 0.5f;
    static constexpr float MEDIUM_LABEL_SCALE_DURATION = 0.5f;
    static constexpr float MEDIUM_LABEL_DELAY_DURATION = 1.5f;
    static constexpr float BIG_LABEL_ALPHA_DURATION = 0.5f;
    static constexpr float BIG_LABEL_SCALE_DURATION = 0.5f;
    static constexpr float BIG_LABEL_DELAY_DURATION = 3;
    static constexpr float COUNTER_ALPHA_DURATION = 0.75f;
    static constexpr float COUNTER_SCALE_DURATION = 0.5f;

    static void describe(Type<LabelController>& type);

    // These two replace what they show at once.
    void updateSmallLabel(const std::string& text, Color color = Color::white());
    void updateMediumLabel(const std::string& text, Color color = Color::white());
    /// Waits its turn while the big label is busy, unless it is more urgent than what that shows.
    void updateBigLabel(const std::string& text, Color color = Color::white(),
                        int priority = LabelsPriority::LABEL_PRIOTITY_LOW);
    void fadeBigLabelOut();
    /// Takes the big label at once, and drops all that wait for it.
    void showCounter(const std::string& counterValue);

    void updatePoints(int total, int added = 0);
    void updateTimer(const std::string& formattedTime, Color color);
    void updateGold(int total, int added);
    void updateGems(int total, int added);
    void setResources(int totalGold, int totalGems);

private:
    void fadeSmallLabelOut();
    void fadeMediumLabelOut();
    /// False when the big label has that text already.
    bool animateBigLabel(const LabelsPriority& entry);
    Routine takeNextBigLabel();
    Routine resetBigLabelVisibility();

    GUIElement elements;
    std::deque<LabelsPriority> bigLabelPriority;  // its head stays in it while it is shown
    bool bigLabelVisible = false;
};

}  // namespace qm
