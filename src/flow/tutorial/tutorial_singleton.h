#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace qm {

class GameflowController;
class GameGUIController;
class HitArea;
class Interaction;
class Label;
class PanelAnimationInfo;
class Sprite;
class TipInvoke;
class Widget;

/// The lessons of the first launch. While the game stands still it shows the controls one by one, each until a tap or
/// for a few seconds; then a cut-scene teaches combos, and its end starts the game.
class TutorialSingleton : public Component {
public:
    /// Real seconds.
    static constexpr float AUTO_SKIP_AFTER = 5;
    // The steps. 0 is a moment's introduction.
    static constexpr int SHOW_JOYSTICK = 1;
    static constexpr int SHOW_JUMP_BUTTON = 2;
    static constexpr int SHOW_SCRATCH_BUTTON = 3;
    static constexpr int SHOW_INTERACTION = 4;
    static constexpr int TIME_CHALLENGE_TUTORIAL = 5;
    static constexpr int TUTORIAL_END = 6;

    static void describe(Type<TutorialSingleton>& type);
    /// Empty from the last step on, for the rest of the process.
    static Ref<TutorialSingleton> Instance();

    void setGameFlowController(GameflowController& controller);
    void disableTutorial() { object().destroy(); }
    void nextState();

    // The cues of the combo lesson's cut-scene.
    void ComboTutorial_1();
    void ComboTutorial_2();
    void ComboTutorial_3();
    void finishComboTutorial();

private:
    void showNextState();
    Routine startTutorial();
    Routine autoSkip(float skipAfter);
    void showControl(int step);
    void startComboLesson();
    void announce(std::string_view textKey);
    void showLessonTip(std::string_view textKey);

    static inline bool tutorialFinished = false;

    Ref<PanelAnimationInfo> tutorialInfoBoxAnimation;
    Ref<Label> TutorialText;
    Ref<Sprite> BlackBackground;
    Ref<HitArea> TouchLayer;
    Ref<Widget> clockRenderer;
    Ref<Object> TutorialTipPosition;
    Ref<Interaction> comboTutorialinteraction;
    std::vector<Ref<TipInvoke>> invokesToDisable;

    Ref<GameflowController> gameFlow;
    Ref<GameGUIController> guiController;
    RoutineId pendingSkip{};
    int currentState = 0;  // the step to show next
};

}  // namespace qm
