/*
 * Tests the info, pause and record popups of a level: how questions queue, pause the game and get
 * answered, and how the record counts up points and awards. The fixture enters a level, and its
 * helpers open popups through the level's controllers. The tests then click, press keys or wait,
 * and check the labels, the pause state and the sounds heard.
 */
#include <gtest/gtest.h>

#include "flow/game_state.h"
#include "flow/play/gameflow_controller.h"
#include "gui/hud/game_gui_controller.h"
#include "gui/popups/popup_controller.h"
#include "platform/audio/audio.h"
#include "platform/widgets/label.h"
#include "state/config_data.h"
#include "support/input_feed.h"
#include "support/level_visit.h"

namespace qm {
namespace {

// Counts the questions answered with yes. It starts at zero once per process and the fixture does
// not reset it, so the totals expected below hold for a test that runs in a process of its own.
int confirmations = 0;

class Popups : public testing::Test {
protected:
    Popups() { game.enter("House_0_0"); }

    static GameGUIController& hud() { return componentOn<GameGUIController>("HUD"); }
    static bool paused() { return GameState::Instance()->pausedGame; }

    // A lower priority number is more urgent: 5 comes before the default of 50.
    void ask(const std::string& text, int priority = 50) {
        game.controller().showInfoPopup(PopupInfo::infoPopupCloseType::YesNo, text,
                                        PopupInfo::infoPopupPictureType::None, priority, false,
                                        [](const PopupArgs&) { ++confirmations; });
    }

    /// Stars at 100, 200 and 300 points, worth 1, 2 and 4 gems.
    void showResult(int points) {
        game.controller().pauseTime();
        // The gems for the second and third star are passed as 0 unless the points reach them,
        // while the first star's single gem is passed whatever the score.
        hud().setRecordData(
            {points, 100, 200, 300, 90, 1, points >= 200 ? 2 : 0, points >= 300 ? 4 : 0, 40, 0, true, true, true, 200});
        hud().showRecord(true);
    }

    static std::vector<float> starPitches() {
        std::vector<float> pitches;
        for (const PlayedSound& sound : audio().history()) {
            if (sound.clip == "star_impact") pitches.push_back(sound.pitch);
        }
        return pitches;
    }

    LevelVisit game;
};

TEST_F(Popups, TheWaitingOneComesFirstAndTheRestByUrgency) {
    ask("waiting");
    ask("low a");
    ask("urgent", 5);
    ask("low b");
    // The first question keeps its place although a more urgent one arrives later. Those of equal
    // priority come in the order they were asked.
    for (const char* expected : {"waiting", "urgent", "low a", "low b"}) {
        EXPECT_TRUE(paused());
        EXPECT_EQ(game.wait(1.2).label("InfoPopup/Message"), expected);
        // Asking for the next popup while one is open must be refused, or the open one would be
        // lost unanswered.
        EXPECT_FALSE(hud().showPopupInQueue());
        game.click("InfoPopup/No");
    }
    EXPECT_FALSE(paused());
    EXPECT_FALSE(game.wait(1s).shows("Popups"));
    EXPECT_EQ(confirmations, 0);
}

TEST_F(Popups, ASecondTapOnAnAnsweredOneDoesNothing) {
    ask("question");
    game.wait(1s).click("InfoPopup/Yes");
    // The game is paused again by other means, so a late yes or no would betray itself in two
    // ways: by a second confirmation, or by letting the game resume.
    game.controller().pauseGame();
    componentOn<PopupController>("Popups").infoPopupYesPressed();
    componentOn<PopupController>("Popups").infoPopupNoPressed();
    EXPECT_EQ(confirmations, 1);
    EXPECT_TRUE(paused());
}

TEST_F(Popups, ResumingOverOneDoesNotStallTheQueue) {
    ask("dismissed");
    game.wait(1s);
    // This resumes the game without answering the open question, which must not keep the next one
    // waiting.
    game.controller().togglePause();
    ask("next");
    EXPECT_EQ(game.wait(1s).label("InfoPopup/Message"), "next");
}

TEST_F(Popups, KeysAndPadAnswerThem) {
    EXPECT_TRUE(game.press(Key::Escape).wait(1s).shows("PausePopup"));
    game.press(Key::Escape);
    EXPECT_FALSE(paused());

    feed::VirtualPad pad;
    ask("question");
    game.wait(1.2);
    pad.set(Key::Joystick1Button0, true);
    game.frames(2);
    EXPECT_EQ(confirmations, 1);
    EXPECT_FALSE(paused());
}

TEST_F(Popups, TheRecordCountsUpAndPopsEachStarReached) {
    // Reaching the threshold exactly counts, so the gems are 1 + 2 = 3 and two stars pop, the
    // second at a higher pitch. The count is about halfway at 4.5 s and done by 7 s; the margin of
    // 5 allows for where a frame falls.
    showResult(200);  // exactly the second star
    EXPECT_NEAR(std::stoi(game.wait(4.5).label("RecordPopup/Total")), 100, 5);
    game.wait(2.5);
    EXPECT_EQ(game.label("RecordPopup/Total"), "200");
    EXPECT_EQ(game.label("GoldAward"), "+ 90");
    EXPECT_EQ(game.label("GemAward"), "+ 3");
    EXPECT_EQ(starPitches(), (std::vector{1.0f, 1.25f}));
    EXPECT_TRUE(game.shows("Socket2/Star"));
    EXPECT_FALSE(game.shows("Socket3/Star"));
    EXPECT_EQ(game.timesHeard("point_loop"), 9);
    EXPECT_FALSE(game.shows("RewardPopup")) << "the reward for sharing is switched off";
}

TEST_F(Popups, ATapSkipsTheCountAndAFallingStarDoesNotLowerTheGems) {
    ConfigData::FACEBOOK_REWARD_ENABLED = true;
    showResult(300);
    // The tap comes after the first star has sounded. The total jumps to 300 and the gems to 1 + 2
    // + 4 = 7, and the remaining stars appear without their sound, so one pitch is recorded.
    game.waitUntil("the first star", [] { return !starPitches().empty(); }).click("RecordPopup/Skip");
    EXPECT_EQ(game.label("RecordPopup/Total"), "300");
    EXPECT_EQ(game.wait(1s).label("GemAward"), "+ 7");
    EXPECT_TRUE(game.shows("Socket3/Star"));
    EXPECT_EQ(starPitches().size(), 1);
    EXPECT_EQ(game.label("RewardPopup/Amount"), "200");
}

TEST_F(Popups, ASmallScoreIsNotCounted) {
    // A score this small is written at once, without the counting sound.
    showResult(49);
    EXPECT_EQ(game.wait(3.2).label("RecordPopup/Total"), "49");
    EXPECT_EQ(game.timesHeard("point_loop"), 0);
}

TEST_F(Popups, HidingTheRecordStopsItsShowAtAnyPoint) {
    // The moments fall at different stages of the show, and the 7 s that follow give anything
    // still scheduled time to betray itself.
    for (const double moment : {0.5, 1.7, 4.2}) {
        showResult(300);
        game.wait(moment);
        hud().showRecord(false);
        game.wait(7s);
        EXPECT_EQ(game.timesHeard("point_end"), 0) << moment;
        EXPECT_EQ(componentOn<Label>("Total").text(), "") << moment;
        EXPECT_FALSE(game.shows("RecordPopup")) << moment;
    }
    // The showings above were for 300 points, so a star that was not cleared on hiding would turn
    // up here.
    showResult(0);
    EXPECT_FALSE(game.wait(4s).shows("Socket1/Star")) << "left over from the last showing";
}

}  // namespace
}  // namespace qm
