/*
 * Checks how pause, taps on challenge spots and multiplayer mode are handled in a real level. The
 * fixture enters a house, and the tests feed keys, pad buttons and fingers or send the menu's
 * messages, run some frames and then read the game state.
 */
#include "character/input/input_controller.h"

#include <gtest/gtest.h>

#include "flow/game_state.h"
#include "flow/play/time_challenge_activator.h"
#include "platform/render/camera.h"
#include "support/input_feed.h"
#include "support/level_visit.h"

namespace qm {
namespace {

class InputControllerTest : public testing::Test {
protected:
    InputControllerTest() {
        game.enter("House_0_0");
        state().cinematicAcive = false;  // a bare floor has no opening scene to free the dog
    }

    static GameState& state() { return *GameState::Instance(); }

    /// The first challenge is offered by a popup that stops the game.
    bool tapOffersChallengeAt(float distance) {
        // The marker is a part of the spot; the object that carries the activator is the one to
        // move.
        Object& spot = objectNamed("Marker").getInParents<TimeChallengeActivator>()->object();
        const Object& eye = Camera::main()->object();
        // The direction is normalized, so the spot is exactly this far from the camera, a little
        // right of and above the middle of the view.
        spot.setPosition(eye.position() + eye.rotation() * normalized(Vec3(0.5f, 0.2f, 1)) * distance);
        game.wait(0.5s);
        const Vec2 pixel = Camera::main()->worldToScreen(spot.position() + Vec3(0, 0.2f, 0));
        feed::fingerDown(1, pixel);
        feed::fingerUp(1, pixel);
        game.frames();
        // Play that stands still is the sign that the popup has opened.
        return InputController::playStandsStill();
    }

    LevelVisit game;
};

TEST_F(InputControllerTest, EscapeAndStartPause) {
    game.press(Key::Escape);
    EXPECT_TRUE(state().pausedGame);
    game.wait(1s);
    // Sent as the resume button's message, since the test is about the keys that pause.
    objectNamed("GuiBindings").sendMessage("resumePressed");
    game.wait(1s);
    EXPECT_FALSE(state().pausedGame);

    feed::VirtualPad pad;
    pad.set(Key::Joystick1Button7, true);
    game.frames(2);
    EXPECT_TRUE(state().pausedGame);
}

TEST_F(InputControllerTest, ATapReachesANearbyChallengeSpotOutsideCutScenes) {
    EXPECT_FALSE(tapOffersChallengeAt(11));
    state().cinematicAcive = true;
    EXPECT_FALSE(tapOffersChallengeAt(6));
    state().cinematicAcive = false;
    // The tap that succeeds must come last: its popup stops the game, and any later tap would seem
    // to succeed too. The refused one at 6 differs from it in the flag alone.
    EXPECT_TRUE(tapOffersChallengeAt(6));
}

TEST_F(InputControllerTest, InMultiplayerTheDogStillRunsButTheLevelIsNotCommanded) {
    GameState::setMultiplayerMode(true);
    // The reference turns false if the level is left and the dog destroyed, so the ASSERT below
    // also guards the position read after it.
    const Ref<Object> dog = Object::find("Player");
    game.press(Key::E).hold(Key::W, 0.5s).press(Key::Escape);
    for (const char* button : {"restartPressed", "mainMenuPressed", "doorsPressed"}) {
        objectNamed("GuiBindings").sendMessage(button);
    }
    game.frames(3);
    ASSERT_TRUE(dog) << "the level was left";
    EXPECT_GT(dog->position().z, 1);
    EXPECT_FALSE(state().pausedGame);
}

}  // namespace
}  // namespace qm
