/*
 * Plays the dog's clips in a Yard and checks which one shows and at what speed. Some tests drive
 * the dog by keys and waiting; where numbers matter, they call the animation managers directly.
 */
#include "platform/animation/animation.h"

#include <gtest/gtest.h>

#include "character/animation/animation_manager.h"
#include "character/animation/interaction_animation_manager.h"
#include "character/animation/walk_animations.h"
#include "yard.h"

namespace qm {
namespace {

TEST(DogAnimation, PicksTheGaitForTheSpeedAndKeepsTheFeetOnTheGround) {
    struct Case {
        float speed;
        const char* clip;
        float clipSpeed;
    };
    Yard yard;
    AnimationManager& animation = *yard.dog().get<AnimationManager>();
    animation.walking->movementAnimations = {{"walk", 1, 0, 0.5f}, {"run", 4, 0.5f, 1}};
    animation.hasAdjustedAnimationsForScale = false;
    animation.InitializeScale(2);
    // A repeated call must not scale again: a scale of 4 would halve the walk's 2.5 to 1.25.
    animation.InitializeScale(2);
    // Speed over 10 picks the clip: 0.5 still walks, at 5 / (1 * 2) = 2.5, and 0.6 runs, at 6 / (4
    // * 2) = 0.75. The last row depends on the one before, as a speed of 0 leaves that clip
    // running.
    for (const Case& row : {Case{5, "walk", 2.5f}, {6, "run", 0.75f}, {0, "run", 0.75f}}) {
        animation.playWalkAnimation(row.speed, 10);
        yard.wait(0.4s);
        EXPECT_EQ(yard.showing(), row.clip) << row.speed;
        EXPECT_FLOAT_EQ(yard.clips().speed(row.clip), row.clipSpeed);
    }
}

TEST(DogAnimation, ADogLeftAloneSitsDownAndFidgetsUntilItIsMoved) {
    Yard yard;
    yard.hold(Key::W, 0.2s);
    yard.waitUntil("it sits", [&] { return yard.showing() == "sit"; });
    yard.waitUntil("it fidgets", [&] { return yard.showing() != "sit"; });
    yard.waitUntil("it sits still again", [&] { return yard.showing() == "sit"; });
    feed::keyDown(Key::W);
    yard.wait(8s);
    EXPECT_EQ(yard.showing(), "run");
}

TEST(DogAnimation, AnInteractionCutsAnAttackShortWithoutLockingTheLegs) {
    Yard yard;
    yard.press(Key::H);
    yard.dog().get<InteractionAnimationManager>()->startInteraction();
    feed::keyDown(Key::W);
    yard.wait(1s);
    EXPECT_EQ(yard.showing(), "run");

    AnimationManager& animation = *yard.dog().get<AnimationManager>();
    // Neither number may leave the dog marked as attacking.
    animation.playAttackAnimation(7);
    animation.playAttackAnimation(-1);
    EXPECT_FALSE(animation.isPlayingAttackAnimation);
}

TEST(DogAnimation, AMealIsFittedToTheTimeAskedFor) {
    Yard yard;
    InteractionAnimationManager& acting = *yard.dog().get<InteractionAnimationManager>();
    const float opening = acting.playEatStartAnimation(0.1f, 4);
    EXPECT_FLOAT_EQ(opening, yard.clips().length("eat_start"));
    yard.wait(opening);
    // The loop gets what the closing clip leaves of the 4 s: with an ending of 1 s it would last 3
    // s.
    const float loop = acting.playEatAnimation(true, 4);
    EXPECT_FLOAT_EQ(loop + yard.clips().length("eat_end"), 4);
    yard.wait(loop);
    EXPECT_EQ(yard.showing(), "eat");
    acting.playEatEndAnimation(false, 0);
    yard.frames();
    EXPECT_EQ(yard.showing(), "eat_end");
}

}  // namespace
}  // namespace qm
