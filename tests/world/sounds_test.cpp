/*
 * Plays sounds described in inline YAML and checks what the shared audio() has recorded: its
 * history, how often a clip was played and how many still play. Each test opens a Sandbox first,
 * loads its objects into it and lets time pass with game.wait before it looks. The expected
 * numbers depend on the sum of those waits, so changing one wait moves the meaning of the checks
 * after it.
 */
#include <gmock/gmock.h>

#include "flow/game_state.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "support/sandbox.h"
#include "world/sounds/character_sounds.h"

namespace qm {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Reading already rejects an unknown sound with DataError, which is why the Kazoo check below
// needs no draw.
AnimationSoundSerialized described(const std::string& yaml) {
    return readValue<AnimationSoundSerialized>(Node::parse(yaml, "sound.yaml"));
}

TEST(DescribedSound, DrawsFromItsGroupAndRanges) {
    Sandbox game;
    const auto sound = described("{group: Bark, minVolume: 0.1, maxVolume: 0.6, randomPitch: true, minPitch: 2}");
    std::set<std::string> clips;
    std::set<float> pitches;
    for (int i = 0; i < 40; ++i) {
        const auto [clip, volume, pitch] = sound.draw();
        clips.insert(clip.name);
        pitches.insert(pitch);
        // minVolume alone does not make the volume vary: without a request for randomness, each
        // draw gives maxVolume.
        EXPECT_EQ(volume, 0.6f);
    }
    // The set sorts the names, so the order here is alphabetical and not that of the draws. If the
    // draws are even, 40 of them miss one of four clips about 4 times in 100,000.
    EXPECT_THAT(clips, testing::ElementsAre("Bark_1", "Bark_2", "Bark_3", "Bark_4"));
    // A set of 40 means that no pitch came twice. Only minPitch: 2 is given, yet it ends up as the
    // upper end of the range.
    EXPECT_THAT(pitches, AllOf(testing::SizeIs(40), testing::Each(AllOf(Ge(1), Le(2)))));

    // useGroup wins over the listed clips, so without a group there is nothing to draw.
    EXPECT_FALSE(described("{useGroup: true, clips: [howl]}").draw().clip);
    EXPECT_EQ(described("howl").draw().clip, "howl");
    EXPECT_THROW(described("Kazoo"), DataError);
}

TEST(DescribedSound, OnlyOneShotsAtAPositionOrOnAnObjectScaleWithTheEffects) {
    Sandbox game;
    Object& dog = *game.load("- {name: Dog, AudioSource: {}}");
    audio().setEffectsVolume(0.5f);
    const auto sound = described("{clips: [howl], maxVolume: 0.8}");
    CharacterSounds::playCustomSound(sound, Vec3(1));
    CharacterSounds::playCustomSound(sound, dog);
    CharacterSounds::playCustomSound(sound, *dog.get<AudioSource>());
    CharacterSounds::playCustomSoundLoop(sound, *dog.get<AudioSource>());
    CharacterSounds::playCustomSoundLoop(sound, dog);

    std::vector<float> volumes;
    for (const PlayedSound& played : audio().history()) volumes.push_back(played.volume);
    // 0.8 times the effects volume of 0.5 gives 0.4 for the first two calls; the other three keep
    // 0.8. The history follows the order of the calls above.
    EXPECT_THAT(volumes, testing::ElementsAre(0.4f, 0.4f, 0.8f, 0.8f, 0.8f));
    EXPECT_EQ(audio().history().front().capId, "gameSounds");
}

TEST(CharacterSounds, KeepsItsRhythmThroughACutScene) {
    Sandbox game;
    game.load(R"(
- name: Sheep
  CharacterSounds: {regularSounds: Sheep, playRegularSound: true, randomSoundFrequency: false, maxPeriodBetweenSounds: 2}
)");
    GameState::Instance()->initializedScene = GameState::Instance()->cinematicAcive = true;
    game.wait(3);
    GameState::Instance()->cinematicAcive = false;
    game.wait(0.9);
    // The beats fall at 2 s and 4 s. The first is lost in the cut scene, and now, at 3.9 s, the
    // second is still to come.
    EXPECT_EQ(audio().timesPlayed("Sheep"), 0);
    game.wait(0.3);
    // At 4.2 s the second beat has sounded. A timer that started afresh after the cut scene would
    // wait until 5 s.
    EXPECT_EQ(audio().timesPlayed("Sheep"), 1);
}

TEST(PlaySimpleSound, StoppingTakesTheObjectAlongUnlessThereIsASource) {
    Sandbox game;
    const Ref<Object> bare = game.load("- {name: Pot, PlaySimpleSound: {sound: boiling_loop, playLoop: true}}");
    const Ref<Object> mower = game.load(R"(
- name: Mower
  AudioSource: {}
  PlaySimpleSound: {sound: lawnmower_loop, playLoop: true, audioSource_: ., playDelay: 1}
)");
    game.wait(0.9);
    EXPECT_EQ(audio().countPlaying("lawnmower_loop"), 0);
    game.wait(5);
    EXPECT_EQ(audio().countPlaying("boiling_loop") + audio().countPlaying("lawnmower_loop"), 2);

    bare->sendMessage("stopSound");
    mower->sendMessage("stopSound");
    // The objects go only once frames have run, so the references are checked after this.
    game.frames();
    EXPECT_EQ(audio().countPlaying("boiling_loop") + audio().countPlaying("lawnmower_loop"), 0);
    EXPECT_FALSE(bare);
    EXPECT_TRUE(mower);
}

TEST(HumanSoundOnCollision, CriesOutOnceForAShowerOfThingsOnItsLayers) {
    Sandbox game;
    // Leaf starts just above the man but is not on layer 15, so its early contact must stay
    // silent. The two balls land later, within the second wait, and share one cry.
    game.load(R"(
- {name: Man, BoxCollider: {size: [8, 1, 8]}, HumanSoundOnCollision: {soundSerialized: Oof, soundLayer: [15]}}
- {name: Leaf, at: [2, 1.05, 2], BoxCollider: {}, Body: {}}
- {name: Ball, layer: 15, places: [[0, 3, 0], [-2, 3.5, 0]], BoxCollider: {}, Body: {}}
)");
    game.wait(0.4);
    EXPECT_EQ(audio().timesPlayed("Oof"), 0);
    game.wait(1);
    EXPECT_EQ(audio().timesPlayed("Oof"), 1);
}

}  // namespace
}  // namespace qm
