/*
 * Drops the dog into a pool, walks it between menu and levels and lets it hit a television, then
 * reads the global audio pitch, fog, playing sources and texture offsets that result. Most tests
 * build a Playground from prefab text; the one about menu themes starts a Playthrough at the menu.
 * Expected changes need game time to pass, so the checks follow a wait, a few frames or a visit.
 */
#include <set>

#include "flow/game_state.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "state/prefs_keys_main.h"
#include "support/input_feed.h"
#include "support/playthrough.h"
#include "world/playground.h"

namespace qm {
namespace {

// Beyond the edge of the floor.
constexpr const char* POOL = R"(
- {prefab: pool, with: {dj: Decks}, at: [40, 0, 0]}
- {prefab: dj_music, name: Decks}
)";

// Starts the dog two units up, so that it falls into the pool centred on x = 40. It returns as
// soon as the pitch leaves 1, which means callers take over while the dog is still under water.
void dive(Playground& game) {
    game.putDog({41, 2, 1});
    game.waitUntil(
        "the camera is under water", [] { return audio().globalPitch() != 1; }, 3s);
}

TEST(Water, DivingChangesFogAndPitchUntilTheDogSurfacesAndJumpsOut) {
    Playground game(POOL);
    // This reference follows the live fog, while the copy below keeps the values from before the
    // dive for comparison.
    const Fog& fog = graphics().atmosphere.fog;
    const Fog air = fog;
    const AudioSource& decks = componentOn<AudioSource>("Decks");

    dive(game);
    EXPECT_FLOAT_EQ(audio().globalPitch(), 0.85f);
    EXPECT_FLOAT_EQ(decks.volume, 0.35f);
    EXPECT_LT(fog.end, 10);

    game.wait(10s);
    EXPECT_EQ(audio().globalPitch(), 1);
    EXPECT_EQ(decks.volume, 1);
    EXPECT_EQ(fog.end, air.end);
    EXPECT_EQ(fog.color, air.color);
    EXPECT_NEAR(game.dog().position().y, -0.55f, 0.15f);
    // Floating at the surface for the rest of the ten seconds must not count as further splashes.
    EXPECT_EQ(game.timesHeard("splash"), 1);

    for (int jump = 0; jump < 2; ++jump) {
        game.press(Key::Space)
            .waitUntil(
                "the dog is above the rim", [&] { return game.dog().position().y > 0; }, 1s);
        // Six seconds let the dog drop back and settle, so the second round proves that it can
        // jump again.
        game.wait(6s);
    }
}

TEST(Water, TheDogPaddlesToTheStepsAndWalksOut) {
    Playground game(POOL);
    game.putDog({37, 0.5f, 1.5f});
    game.wait(5s);
    const Animation& clips = *game.dog().get<Animation>();
    EXPECT_GT(clips.weight("swim"), 0.99f);
    // The key stays down across the waits until the matching keyUp, since walking out takes
    // several seconds of steady input.
    feed::keyDown(Key::S);
    game.wait(0.2s);
    EXPECT_GT(clips.weight("swim"), 0.99f);
    game.waitUntil(
        "the dog is on the rim", [&] { return game.dog().position().z < -3.1f && game.dog().position().y > -0.1f; },
        8s);
    feed::keyUp(Key::S);
    game.wait(1s);
    EXPECT_GT(clips.weight("idle"), 0.99f);
}

TEST(Water, LeavingTheLevelUnderWaterRestoresThePitch) {
    Playground game(POOL);
    dive(game);
    // The visit comes while the pitch is still lowered, so the reset cannot come from the dog
    // surfacing.
    game.visit();
    EXPECT_EQ(audio().globalPitch(), 1);
}

TEST(Music, TheMenusAndEachSideOfALevelHaveTheirOwn) {
    Playthrough game = Playthrough::atMenu();
    // Joins the name of a theme once for each source playing it. Two copies of the menu music
    // would give "menu_thememenu_theme", so one comparison catches a missing, doubled or
    // overlapping theme.
    const auto playing = [] {
        std::string themes;
        for (const char* theme : {"menu_theme", "main_theme_full", "night_theme"}) {
            for (int count = audio().countPlaying(theme); count > 0; --count) themes += theme;
        }
        return themes;
    };
    EXPECT_EQ(playing(), "menu_theme");

    PrefsKeysMain::setFirstLaunch(false);
    GameState::setMultiplayerMode(false);
    for (const auto& [level, theme] : {std::pair{"House_0_0", "main_theme_full"}, {"House_1000_0", "night_theme"}}) {
        Levels::Instance()->loadLevel(levelNamed(level), false, false);
        game.wait(8s);
        EXPECT_EQ(playing(), theme);
    }
    runtime().loadScene("MainMenu");
    game.wait(1s);
    EXPECT_EQ(playing(), "menu_theme");

    PrefsKeysMain::setMusicVolume(0);
    Levels::Instance()->loadLevel(levelNamed("House_0_0"), false, false);
    game.wait(8s);
    // At zero volume no source may be playing at all; a silent one would still add its name.
    EXPECT_EQ(playing(), "");
}

TEST(Music, TheDiscJockeyStandsInWhileEffectsAreOn) {
    Playground game("- {prefab: dj_music, name: Decks}");
    // Looks the source up at each call, so no reference is kept across a visit. A theme that plays
    // while muted counts as not heard.
    const auto themeIsHeard = [] {
        const AudioSource& theme = componentOn<AudioSource>("LevelMusic");
        return theme.isPlaying() && !theme.mute;
    };
    PrefsKeysMain::setMusicVolume(1);
    PrefsKeysMain::setSoundVolume(1);
    game.visit();
    EXPECT_EQ(audio().countPlaying("dj_music"), 1);
    EXPECT_FALSE(themeIsHeard());

    objectNamed("Decks").sendMessage("turnOffMusic");
    game.frames(2);
    EXPECT_EQ(audio().countPlaying("dj_music"), 0);
    EXPECT_TRUE(themeIsHeard());

    PrefsKeysMain::setSoundVolume(0);
    game.visit();
    EXPECT_EQ(audio().countPlaying("dj_music"), 0);
    EXPECT_TRUE(themeIsHeard());
}

TEST(Television, ShowsItsProgrammeUntilTheDogHitsIt) {
    Playground game("- {prefab: tv, at: [0, 0, 1], yaw: 180}");
    const Renderer& screen = *objectNamed("tv").findBelow("Screen")->get<Renderer>();
    // Looks four times a second, so 40 seconds give 160 looks, and the set reduces them to the
    // distinct tiles. Moments when the screen is disabled are skipped.
    const auto tilesWithin = [&](int seconds) {
        std::set<std::pair<float, float>> tiles;
        for (int look = 0; look < seconds * 4; ++look) {
            game.wait(0.25s);
            if (screen.enabled()) tiles.emplace(screen.material()->textureOffset.x, screen.material()->textureOffset.y);
        }
        return tiles;
    };
    const std::pair cracked{0.5f, 0.0f};
    const auto programme = tilesWithin(40);
    EXPECT_EQ(programme.size(), 7u);
    EXPECT_FALSE(programme.contains(cracked));
    EXPECT_EQ(audio().countPlaying("tv_loop"), 1);

    game.press(Key::F).wait(0.5s);
    for (const auto& tile : tilesWithin(3)) EXPECT_EQ(tile, cracked);
    EXPECT_EQ(audio().countPlaying("tv_loop"), 0);
    EXPECT_EQ(game.points(), 150);
}

}  // namespace
}  // namespace qm
