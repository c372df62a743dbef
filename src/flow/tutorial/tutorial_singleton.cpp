/*
 * Steps through the lessons by a counter. nextState() takes the info box away, shows the step that
 * the counter names and moves the counter on; a timer calls it if no tap does. The introduction is
 * the exception, as its routine goes on to the joystick by itself. At TUTORIAL_END the combo
 * interaction takes over, and its cues call the ComboTutorial methods until finishComboTutorial()
 * starts the game and destroys the tutorial's object.
 */
#include "flow/tutorial/tutorial_singleton.h"

#include "flow/play/gameflow_controller.h"
#include "flow/tips/tip_invoke.h"
#include "gui/hud/game_gui_controller.h"
#include "gui/localization/string_keys.h"
#include "gui/panels/panel_animation_info.h"
#include "platform/audio/audio.h"
#include "platform/scene/singleton.h"
#include "platform/scene/time.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/hit_area.h"
#include "platform/widgets/label.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/sprite.h"
#include "world/interactions/interaction.h"

namespace qm {
namespace {

constexpr double INTRODUCTION_DURATION = 0.3;  // a double, or it would end a frame late
constexpr float TIME_CHALLENGE_STEP_DURATION = 15;
constexpr Vec3 BOX_ASIDE{-60, 0, 0};

}  // namespace

void TutorialSingleton::describe(Type<TutorialSingleton>& type) {
    using Self = TutorialSingleton;
    type.field("tutorialInfoBoxAnimation", &Self::tutorialInfoBoxAnimation)
        .field("TutorialText", &Self::TutorialText)
        .field("BlackBackground", &Self::BlackBackground)
        .field("TouchLayer", &Self::TouchLayer)
        .field("clockRenderer", &Self::clockRenderer)
        .field("TutorialTipPosition", &Self::TutorialTipPosition)
        .field("comboTutorialinteraction", &Self::comboTutorialinteraction)
        .field("invokesToDisable", &Self::invokesToDisable);
    type.method("nextState", &Self::nextState)
        .method("ComboTutorial_1", &Self::ComboTutorial_1)
        .method("ComboTutorial_2", &Self::ComboTutorial_2)
        .method("ComboTutorial_3", &Self::ComboTutorial_3)
        .method("finishComboTutorial", &Self::finishComboTutorial);
}

Ref<TutorialSingleton> TutorialSingleton::Instance() {
    // The component itself lives on through the combo lesson, although callers no longer get it
    // from here.
    return tutorialFinished ? Ref<TutorialSingleton>() : findSingleton<TutorialSingleton>();
}

// Must be called before the first nextState(), since the steps use guiController and the end uses
// gameFlow without a check.
void TutorialSingleton::setGameFlowController(GameflowController& controller) {
    gameFlow = controller;
    guiController = controller.guiController;
}

void TutorialSingleton::nextState() {
    tutorialInfoBoxAnimation->Animate(false, false);
    BlackBackground->setEnabled(true);
    showNextState();
    // Raised after the step is shown, so the first call shows step 0 and leaves 1 for
    // startTutorial() to show.
    ++currentState;
}

void TutorialSingleton::showNextState() {
    // Every step starts from an empty HUD, so that only the control being taught is in view.
    guiController->hideHud();
    // A tap may have come before the timer. Left running, the old timer would cut the next step
    // short.
    stopRoutine(pendingSkip);
    // Returns before the box is animated in, so it stays hidden during the combo lesson.
    if (currentState == TUTORIAL_END) return startComboLesson();

    if (currentState == 0) {
        announce(StringKeys::TUTORIAL_JOYSTICK);
        startRoutine(startTutorial());
    } else if (currentState < TUTORIAL_END) {
        TouchLayer->setEnabled(true);
        const bool isLast = currentState == TIME_CHALLENGE_TUTORIAL;
        // Steps 1 to 4 last 5 seconds and step 5 lasts 15. Untouched, the lessons reach the combo
        // part after about 0.3 + 4 × 5 + 15 = 35.3 seconds.
        pendingSkip = startRoutine(autoSkip(isLast ? TIME_CHALLENGE_STEP_DURATION : AUTO_SKIP_AFTER));
        // Steps 4 and 5 move the box aside by 60; the earlier ones keep it at its origin.
        TutorialTipPosition->setLocalPosition(currentState >= SHOW_INTERACTION ? BOX_ASIDE : Vec3(0));
        showControl(currentState);
    }
    tutorialInfoBoxAnimation->Animate(true, false);
}

void TutorialSingleton::showControl(int step) {
    switch (step) {
        // No text or sound here: the introduction has already announced the joystick, and its text
        // stays.
        case SHOW_JOYSTICK: return guiController->showJoystick();
        case SHOW_JUMP_BUTTON: guiController->showJump(); return announce(StringKeys::TUTORIAL_JUMP_BUTTON);
        case SHOW_SCRATCH_BUTTON: guiController->showScratch(); return announce(StringKeys::TUTORIAL_SCRATCH_BUTTON);
        case SHOW_INTERACTION: guiController->showInteraction(); return announce(StringKeys::TUTORIAL_INTERACTION);
        case TIME_CHALLENGE_TUTORIAL:
            // The clock is no part of the HUD calls, so it stays on until startComboLesson()
            // switches it off.
            clockRenderer->setEnabled(true);
            return announce(StringKeys::TUTORIAL_TIME_CHALLENGE);
    }
}

void TutorialSingleton::announce(std::string_view textKey) {
    audio().play("tip");
    TutorialText->setText(localize(textKey));
}

Routine TutorialSingleton::startTutorial() {
    // Stops the delays of these tips, so that none opens during the lessons.
    for (const Ref<TipInvoke>& tip : invokesToDisable) tip->breakInvoke();
    co_await realSeconds(INTRODUCTION_DURATION);
    // Called directly, not through nextState(), because the box is already on its way in and
    // should not leave again.
    showNextState();
    ++currentState;
}

Routine TutorialSingleton::autoSkip(float skipAfter) {
    // Real time, because the game stands still during these steps and its own clock would not end
    // the wait.
    co_await realSeconds(skipAfter);
    nextState();
}

void TutorialSingleton::startComboLesson() {
    tutorialFinished = true;
    clockRenderer->setEnabled(false);
    BlackBackground->setEnabled(false);
    TouchLayer->setEnabled(false);
    // The game has stood still until now; the combo lesson needs its time to run.
    Time::setScale(1);
    comboTutorialinteraction->activateInteraction();
}

void TutorialSingleton::showLessonTip(std::string_view textKey) {
    // Uses the HUD's tip box, not the tutorial's own. With a duration of 0 the tip stays until it
    // is answered or replaced.
    guiController->showTip(false, true, localize(textKey), 0, nullptr, {});
}

void TutorialSingleton::ComboTutorial_1() {
    showLessonTip(StringKeys::TUTORIAL_GET_POINTS);
}

void TutorialSingleton::ComboTutorial_2() {
    showLessonTip(StringKeys::TUTORIAL_DESTROY_GROUP);
}

void TutorialSingleton::ComboTutorial_3() {
    showLessonTip(StringKeys::TUTORIAL_BREAK_VASES);
}

void TutorialSingleton::finishComboTutorial() {
    // The game starts first, as the next call destroys the object that holds this component and
    // its gameFlow reference.
    gameFlow->actualGameStart();
    disableTutorial();
}

}  // namespace qm
