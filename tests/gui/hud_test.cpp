/*
 * Drives the HUD of a running level through its controllers and checks what the player would see.
 * The fixture enters a level before each of its tests, so the lookups by object name find their
 * components; a test then calls a controller, lets time pass with wait, and reads labels or
 * visibility. Two tests do without the fixture: one builds a level of its own to look for pictures
 * read ahead, the other loads a single object in a bare sandbox.
 */
#include <gtest/gtest.h>

#include "flow/game_state.h"
#include "gui/hud/game_gui_controller.h"
#include "gui/hud/label_controller.h"
#include "platform/core/assets.h"
#include "platform/render/prefetch.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "state/config_data.h"
#include "support/level_visit.h"

namespace qm {
namespace {

class Hud : public testing::Test {
protected:
    Hud() { game.enter("House_0_0"); }

    static GameGUIController& hud() { return componentOn<GameGUIController>("HUD"); }
    static std::string bigText() { return componentOn<Label>("BigLabel").text(); }

    LevelVisit game;
};

TEST_F(Hud, TheInteractionButtonGivesWayToTheDoorButton) {
    // Hiding the door button must not bring up an interaction button that had not been offered
    // before it.
    hud().showDoorInteractionButton(true);
    hud().showDoorInteractionButton(false);
    EXPECT_FALSE(game.wait(1s).shows("Interact")) << "it was never on offer";

    // Here the interaction is on offer first, so the door button merely covers it and it comes
    // back when the door button goes.
    hud().showInteraction(true);
    hud().showDoorInteractionButton(true);
    EXPECT_FALSE(game.wait(1s).shows("Interact"));
    EXPECT_TRUE(game.shows("UseDoor"));
    hud().showDoorInteractionButton(false);
    EXPECT_TRUE(game.wait(1s).shows("Interact"));
    EXPECT_FALSE(game.shows("UseDoor"));
}

// They come up as the dog walks about, and reading them then would hold that frame up.
TEST(HudArt, TheArtOfTipsAndOffersIsReadAheadAsTheLevelStarts) {
    LevelVisit game(R"(
- {prefab: level_door, at: [0, 0, 9]}
- {prefab: home_meal, at: [6, 0, 0]}
)");
    game.enter("House_0_0");
    // The tip box's, the offers' and the door's, and the meal's icon on the offer.
    for (const char* sprite : {"dog", "card", "rays", "round_purple", "ikona door", "ikona eat"}) {
        EXPECT_TRUE(Prefetch::takePicture(assetPath(fmt::format("sprites/{}.png", sprite)))) << sprite;
    }
}

TEST_F(Hud, LabelsSayWhatWasGainedAndFadeInTheirOwnTime) {
    hud().showSinglePoints(25, "Vase");
    hud().showPartialComboPoints(15, "Shelf", 3);
    // The first number is the new total and the second the gain, so this shows "+30". The gems
    // below gain 0: their total of 4 is written, but no gain label appears.
    hud().updateGold(130, 30);
    hud().updateGems(4, 0);
    game.wait(0.4);
    EXPECT_EQ(game.label("SmallLabel"), "Vase +25");
    EXPECT_EQ(game.label("MediumLabel"), "Shelf x3");
    EXPECT_EQ(game.label("GoldGain"), "+30");
    EXPECT_EQ(game.label("HUD/Gems"), "4");
    EXPECT_FALSE(game.shows("GemsGain"));

    // This is 0.4 + 0.8 = 1.2 s after the labels came up, when the small one is gone and the
    // medium one is not. The next wait takes it to 2.7 s, past the medium one too.
    EXPECT_FALSE(game.wait(0.8).shows("SmallLabel"));
    EXPECT_TRUE(game.shows("MediumLabel"));
    EXPECT_FALSE(game.wait(1.5).shows("MediumLabel"));

    // With a count of 0 the label falls back to the points, where the 3 above gave "x3".
    hud().showPartialComboPoints(15, "HIT", 0);
    EXPECT_EQ(game.wait(0.4).label("MediumLabel"), "HIT +15");
}

TEST_F(Hud, ABigLabelWaitsItsTurnUnlessItIsMoreUrgent) {
    hud().showCompletedComboLabel("first");
    hud().showCompletedComboLabel("second");
    // A big label keeps its place for more than 8.3 s and less than 8.8 s, so the two checks sit
    // on either side of the change.
    game.wait(8.3);
    EXPECT_EQ(bigText(), "first");
    game.wait(0.5);
    EXPECT_EQ(bigText(), "second");

    // Long enough for the second label to run out, so the third does not have to queue behind it.
    game.wait(10s);
    hud().showCompletedComboLabel("third");
    // No time passes before the text is read, so the urgent label must replace the third one at
    // once.
    componentOn<LabelController>("HUD").updateBigLabel("urgent", Color::white(), 10);
    EXPECT_EQ(bigText(), "urgent");
}

TEST_F(Hud, TheCountdownDropsWaitingLabels) {
    hud().showCompletedComboLabel("first");
    hud().showCompletedComboLabel("second");
    hud().showCountDown("3");
    // The second label would have come up within 8.8 s, so still reading "3" after 15 s shows that
    // it was dropped and not just delayed.
    game.wait(15s);
    EXPECT_EQ(bigText(), "3");
}

TEST_F(Hud, WipingTheCountdownLeavesThePausePopupItsBackdrop) {
    game.click("Pause");
    hud().showCountDown("");
    EXPECT_TRUE(game.wait(1s).shows("PopupBackground"));
}

TEST(GameModeStatus, NamesTheModeUnlessThereIsOnlyOne) {
    Sandbox game;
    // Loads a new object on each call, so each reading reflects the settings of that moment. A
    // disabled sprite adds nothing to the result.
    const auto shown = [&] {
        const Ref<Object> status = game.load("- {Sprite: dog, GameModeStatus: {}, children: [{Label: {text: unset}}]}");
        return status->getInChildren<Label>()->key() +
               (status->get<Sprite>()->enabled() ? " " + status->get<Sprite>()->spriteName() : "");
    };
    EXPECT_EQ(shown(), "multiplayer multiplayer_btn");
    GameState::setMultiplayerMode(false);
    EXPECT_EQ(shown(), "singleplayer singleplayer_btn");
    ConfigData::MULTIPLAYER_ENABLED = false;
    EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace qm
