/*
 * Checks what Audio makes audible and what it counts as playing. AudioTest mixes into memory and
 * measures the samples that each 0.02 s frame produces, so direction, loudness, pitch and clicks
 * can be told from figures. SilentAudioTest has no output and asks only what is playing or was
 * played. In both, sounds move on only while listen() runs frames.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/types.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "support/log_capture.h"

namespace qm {
namespace {

/// The runtime with sound mixed into memory, and a listener at (0, 1, 0).
class AudioTest : public testing::Test {
protected:
    struct Heard {
        float left = 0, right = 0;  // peaks
        float steepest = 0;         // the largest step from one sample to the next
        int crossings = 0;
    };

    // The audio types have to be registered before the listener is loaded, since its description
    // names one of them.
    explicit AudioTest(SoundOutput output = SoundOutput::Capture) : speakers(output) {
        registerAudioTypes(scene.types());
        load("- {name: Ears, at: [0, 1, 0], AudioListener: {}}");
    }
    // Members are destroyed in reverse order, so the speakers would go first; the scene is shut
    // down while they still exist.
    ~AudioTest() override { scene.shutDown(); }

    Ref<Object> load(const std::string& yaml) { return scene.load(Node::parse(yaml, "test.yaml")).at(0); }

    // Runs the scene and sums up what came out. Samples alternate between left and right; the
    // steps and crossings are taken from the left one. Without a mixer, time still passes but
    // everything heard stays zero.
    Heard listen(double seconds) {
        Heard heard;
        for (int frame = 0; frame < roundToInt(seconds / 0.02); ++frame) {
            scene.frame(0.02);
            const std::vector<float> samples =
                speakers.mixer() ? speakers.mixer()->capture(0.02) : std::vector<float>();
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                heard.left = std::max(heard.left, std::abs(samples[i]));
                heard.right = std::max(heard.right, std::abs(samples[i + 1]));
                heard.steepest = std::max(heard.steepest, std::abs(samples[i] - previous));
                heard.crossings += samples[i] * previous < 0;
                // Kept in the fixture and not in this call, so that a jump between two calls to
                // listen() counts as well.
                previous = samples[i];
            }
        }
        return heard;
    }

    Heard beepAt(Vec3 position) {
        speakers.playCapped("beep_one", "test", position, 0.5f);
        // Long enough for the beep to end, so that the next one is measured alone.
        return listen(0.4);
    }

    Runtime scene;
    Audio speakers;
    float previous = 0;
};

class SilentAudioTest : public AudioTest {
protected:
    SilentAudioTest() : AudioTest(SoundOutput::None) {}
};

TEST_F(AudioTest, ASoundComesFromItsSideAndFadesWithDistance) {
    const Heard everywhere = beepAt({0, 0, 0});
    EXPECT_GT(everywhere.left, 0.25f);
    EXPECT_NEAR(everywhere.left, everywhere.right, 0.01f);

    const Heard onTheRight = beepAt({3, 1, 0});
    EXPECT_GT(onTheRight.right, 2 * onTheRight.left);
    EXPECT_GT(onTheRight.left, 0.02f) << "the far ear still hears it";
    EXPECT_NEAR(beepAt({0, 1, 10}).left, everywhere.left * 0.49f, 0.01f);
    EXPECT_EQ(beepAt({0, 1, 41}).left, 0);

    // The listener that was added takes over while it is active. Turned by 180 degrees, it hears
    // on the left what the first heard on the right; switching it off gives the ears back.
    const Ref<Object> turned = load("- {name: Cinematic, at: [0, 1, 0], yaw: 180, AudioListener: {}}");
    EXPECT_NEAR(beepAt({3, 1, 0}).left, onTheRight.right, 0.01f);
    turned->setActive(false);
    EXPECT_NEAR(beepAt({3, 1, 0}).left, onTheRight.left, 0.01f);
}

TEST_F(AudioTest, TheGlobalPitchBendsEffects) {
    speakers.setGlobalPitch(0.85f);
    speakers.play("beep_one");  // 659 Hz
    // A wave crosses zero twice a period: 65.9 periods in 0.1 s make about 132 crossings, and
    // about 112 at a pitch of 0.85. The margin of 3 keeps the two apart.
    EXPECT_NEAR(listen(0.1).crossings, 2 * 65.9 * 0.85, 3);
}

TEST_F(AudioTest, MutingEffectsLeavesTheMusicAndTheListenerSilencesAll) {
    speakers.setEffectsMuted(true);
    speakers.play("beep_one");
    speakers.loopOn(*Object::create("Fridge"), "hum_loop");
    EXPECT_EQ(listen(0.1).left, 0);

    load("- {name: Radio, AudioSource: {clip: dj_music, playOnStart: true, music: true}}");
    EXPECT_GT(listen(0.2).left, 0.05f);
    speakers.setListenerVolume(0);
    // These two frames are not judged, because the volume may still be on its way down in them.
    listen(0.04);
    EXPECT_EQ(listen(0.1).left, 0);

    speakers.setListenerVolume(1);
    speakers.stopMusic();
    EXPECT_EQ(listen(0.1).left, 0);
    speakers.setEffectsMuted(false);
    EXPECT_GT(listen(0.1).left, 0.01f) << "the loop ran on";
}

TEST_F(AudioTest, ALoopEndsWithItsObjectWithoutAClick) {
    const Ref<Object> fridge = Object::create("Fridge");
    speakers.loopOn(*fridge, "hum_loop");
    // The start is left out of the steady measurement, as its own steps would raise the limit for
    // the ending.
    listen(0.1);
    const Heard steady = listen(2.5);
    EXPECT_GT(steady.left, 0.01f);
    fridge->destroy();
    // A sound cut off in mid-wave jumps to zero in one sample. The ending may be hardly steeper
    // than the hum itself, and must be over within 0.1 s.
    EXPECT_LE(listen(0.1).steepest, steady.steepest * 1.2f);
    EXPECT_EQ(listen(0.1).left, 0);
    EXPECT_EQ(speakers.countPlaying("hum_loop"), 0);
}

// The first beep lasts 0.6 s, so it would be over after a second if the background let it run. It
// must still be playing afterwards, and nothing may be heard meanwhile, not even the beep started
// during the pause.
TEST_F(AudioTest, TheBackgroundHoldsSoundsWhereTheyAre) {
    speakers.play("beep_end");
    scene.setApplicationPaused(true);
    speakers.play("beep_one");
    EXPECT_EQ(listen(1).left, 0);
    scene.setApplicationPaused(false);
    EXPECT_EQ(speakers.countPlaying("beep_end"), 1);
    EXPECT_GT(listen(0.1).left, 0.2f);
}

TEST_F(AudioTest, APileOfLoudSoundsDoesNotClip) {
    for (int i = 0; i < 12; ++i) speakers.play("beep_end");
    // Twelve at once would add up far beyond full scale; the margin over 1 is for rounding.
    EXPECT_LE(listen(0.5).left, 1.001f);
}

// Ten equal sounds fill the cap of "props". A quieter one is then turned away without being
// played, a louder one displaces one Metal, and the quietest of all still plays, as "interface"
// has a cap of its own.
TEST_F(SilentAudioTest, ACapKeepsTheLoudestOfItsOwnId) {
    for (int i = 0; i < 10; ++i) speakers.playCapped("Metal_1", "props", {}, 0.5f);
    EXPECT_EQ(speakers.countPlaying("Metal"), Audio::CAP);

    speakers.playCapped("Wood_1", "props", {}, 0.2f);
    speakers.playCapped("GlassCrash_1", "props", {}, 1.0f);
    speakers.playCapped("tip", "interface", {}, 0.1f);
    EXPECT_EQ(speakers.timesPlayed("Wood"), 0);
    EXPECT_EQ(speakers.countPlaying("GlassCrash"), 1);
    EXPECT_EQ(speakers.countPlaying("Metal"), Audio::CAP - 1);
    EXPECT_EQ(speakers.countPlaying("tip"), 1);
}

// At pitch 2 the 0.6 s shrink to 0.3 s, which lies between the two checks at 0.26 and 0.34 s. The
// tiny time scale must not stretch the sound.
TEST_F(SilentAudioTest, SoundsTakeTheirRealTimeWithoutADevice) {
    const Ref<AudioSource> source = load("- {name: Bell, AudioSource: {clip: beep_end, pitch: 2}}")->get<AudioSource>();
    Time::setScale(1e-7f);
    source->play();  // 0.6 s at its own pitch
    listen(0.26);
    EXPECT_TRUE(source->isPlaying());
    listen(0.08);
    EXPECT_FALSE(source->isPlaying());
}

// An unknown clip in a level stops the load and names the line at fault, while one asked for
// during play is only logged.
TEST_F(SilentAudioTest, UnknownNamesAreCaught) {
    EXPECT_THAT([&] { load("- name: A\n  AudioSource: {clip: kazoo}"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("test.yaml:2")));
    const LogCapture log;
    speakers.play("kazoo");
    speakers.play(speakers.pick("Kazoos"));
    EXPECT_THAT(log.text(), testing::AllOf(testing::HasSubstr("\"kazoo\""), testing::HasSubstr("\"Kazoos\"")));
}

TEST(AudioDevice, WithoutOneTheGameRunsSilent) {
    // OpenAL Soft reads this variable when it looks for a driver, so it is set before Audio is
    // created. A sound still counts as played although there is no mixer.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    const LogCapture log;
    Audio speakers(SoundOutput::Device);
    speakers.play("click");
    EXPECT_EQ(speakers.mixer(), nullptr);
    EXPECT_EQ(speakers.timesPlayed("click"), 1);
    EXPECT_THAT(log.text(), testing::HasSubstr("silent"));
}

}  // namespace
}  // namespace qm
