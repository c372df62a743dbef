/*
 * Tests the recording of play from the running game down to the tape that stores it. The game
 * tests turn the replay switch on or off at launch, play for a while, and then use the record or
 * pause popup to watch and share, comparing captured pictures and the recorder's state. The last
 * test feeds a tape by hand, one sample a second, to check interpolation and trimming with exact
 * numbers.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/services/replay/replay_recorder.h"
#include "platform/services/replay/tape.h"
#include "platform/widgets/sprite.h"
#include "promotion/replays/everyplay_controller.h"
#include "state/prefs_keys_main.h"
#include "support/playthrough.h"
#include "support/sandbox.h"

namespace qm {
namespace {

Launch recorded(bool pictures) {
    return {.pictures = pictures, .width = 640, .height = 360, .prepare = [] { PrefsKeysMain::setReplaysOn(true); }};
}

// Each pixel is reinterpreted as one 32-bit number so that a set can count the distinct ones. More
// than 200 colours rule out a blank or flat picture.
std::size_t coloursIn(const Picture& picture) {
    std::set<std::uint32_t> colours;
    for (const Pixel pixel : picture.pixels()) colours.insert(std::bit_cast<std::uint32_t>(pixel));
    return colours.size();
}

/// The mean difference of the green channel, from 0 to 255.
double difference(const Picture& a, const Picture& b) {
    // Both pictures must have the same size, as the index runs over the first alone. If half the
    // pixels differ by 20, the result is 10.
    double sum = 0;
    for (std::size_t at = 0; at < a.pixels().size(); ++at) sum += std::abs(a.pixels()[at].g - b.pixels()[at].g);
    return sum / static_cast<double>(a.pixels().size());
}

TEST(Replays, TheRecordPopupOffersTheChallengeToWatchAndToShare) {
    Playthrough game = Playthrough::inChallenge("House_0_0", recorded(true));
    const auto scene = [] { return graphics().captureScene({160, 90}); };
    game.wait(2s);
    const Picture early = scene();
    // The tape's end at the moment of the early picture is kept so that the replay can later be
    // played for just as long and compared with it.
    const float earlyTime = replayRecorder().tape()->end();
    game.wait(0.5s).hold(Key::Right, 0.5s).hold(Key::Up, 1s).waitForWidget("PlayReplay", 150s);
    const Picture late = scene();
    // The two scenes must differ clearly, or the later checks for a difference below 3 would pass
    // even if the replay never changed the view.
    ASSERT_GT(difference(early, late), 10);

    // The thumbnail keeps the window's shape: 640 by 360 scaled to a width of 256 gives a height
    // of 144.
    const Picture& thumbnail = componentOn<TextureView>("Thumbnail").texture()->picture();
    EXPECT_EQ(thumbnail.width(), 256);
    EXPECT_EQ(thumbnail.height(), 144);
    EXPECT_GT(coloursIn(thumbnail), 200u);

    game.click("PlayReplay").wait(earlyTime);
    EXPECT_LT(difference(scene(), early), 3);
    EXPECT_FALSE(game.shows("RecordPopup"));
    EXPECT_TRUE(game.label("Replay/Caption").starts_with("Home"));
    EXPECT_NEAR(replayRecorder().tape()->end(), 120, 1.5);
    // Leaving the replay has to bring back the scene as it stood when the popup opened.
    game.press(Key::Escape).frames(2);
    EXPECT_LT(difference(scene(), late), 3);

    game.click("RecordPopup/Share").wait(2.5s).click("ServiceDialog/Confirm").frames(3);
    for (const char* file : {"mirefell_screenshot.png", "outbox/0001-share.png"}) {
        const Picture screenshot = Picture::load(game.dataPath() / file);
        EXPECT_EQ(screenshot.width(), 640);
        EXPECT_GT(coloursIn(screenshot), 200u);
    }
    game.click("RecordPopup/Post").wait(2.5s).click("ServiceDialog/Confirm").frames(3);
    EXPECT_EQ(readFile(game.dataPath() / "outbox/0002-message.txt"),
              "Quillmoss https://example.org/quillmoss/get/android\n");
}

TEST(Replays, ThePausePopupPlaysARunningRecordingAndLeavingTheLevelLeavesNothing) {
    Playthrough game = Playthrough::inLevel("House_0_0", recorded(false));
    const EveryplayController& replays = *EveryplayController::Instance();
    // Set before the pause, so that the thumbnail shown there is 256 high and not 144.
    replayRecorder().needsPowerOfTwoThumbnails = true;
    game.wait(3s).click("Pause").wait(1s);
    const TexturePtr thumbnail = componentOn<TextureView>("Thumbnail").texture();
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->height(), 256);
    EXPECT_TRUE(game.click("PlayReplay").frames(5).shows("CloseReplay"));
    // Watching from the pause popup finishes the recording, yet resuming play has to start
    // recording again.
    EXPECT_TRUE(replays.getRecordingFinished());

    game.click("CloseReplay").click("PausePopup/Resume").wait(1s);
    EXPECT_TRUE(replays.getRecording());
    EXPECT_FALSE(game.shows("PlayReplay"));

    game.click("Pause").click("PausePopup/Menu").wait(1s);
    EXPECT_FALSE(replays.getRecording());
    EXPECT_FALSE(replays.getRecordingFinished());
    EXPECT_FALSE(replayRecorder().tape());
}

TEST(Replays, NothingIsRecordedOrOfferedWhileTheSwitchIsOff) {
    Playthrough game = Playthrough::inLevel("House_0_0", {.prepare = [] { PrefsKeysMain::setReplaysOn(false); }});
    EXPECT_FALSE(game.wait(3s).click("Pause").wait(1s).shows("PlayReplay"));
    EXPECT_FALSE(replayRecorder().tape());
}

TEST(ReplayTape, KeepsWhatMovedAndWhatIsGoneWithinItsLimits) {
    Sandbox game;
    game.load("- {name: Eye, Camera: {}}");
    Object& box = *game.load("- {name: Box, Renderer: {}}");
    box.get<Renderer>()->setMesh(std::make_shared<Mesh>(Mesh::box(Vec3(1))));
    Tape tape;
    for (int second = 0; second <= 1000; ++second) {
        // The box rests at 0 until second 10, then moves one unit a second, and it is inactive in
        // the last sample, which ends its track at 1000.
        box.setPosition({std::max(second - 10, 0), 0, 0});
        box.setActive(second < 1000);
        tape.sample(static_cast<float>(second));
    }
    const Tape::Track& track = tape.tracks().back();
    // If only the poses at 0 and 11 were kept, second 9 would give 9/11 instead of 0. The end of
    // the rest must be stored too, so that 10.5 falls halfway between 0 and 1.
    EXPECT_EQ(track.poseAt(9, 0).position.x, 0);
    EXPECT_FLOAT_EQ(track.poseAt(10.5f, 0).position.x, 0.5f);
    EXPECT_EQ(track.end, 1000);

    // SIZE_MAX lifts the byte limit, so time alone decides: 1000 - 300 = 700. The second trim
    // halves the bytes and so has to cut further.
    tape.trim(300, SIZE_MAX);
    EXPECT_EQ(tape.begin(), 700);
    const std::size_t limit = tape.bytes() / 2;
    tape.trim(300, limit);
    EXPECT_LE(tape.bytes(), limit);
    EXPECT_FLOAT_EQ(track.poseAt(tape.begin(), 0).position.x, tape.begin() - 10);
}

}  // namespace
}  // namespace qm
