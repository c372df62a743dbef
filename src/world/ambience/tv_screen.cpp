/*
 * Shows a picture by moving the texture offset of the renderer's own material over a sheet.
 * Starting fetches that material, begins the repeated draw of tiles and loops the sound. Breaking
 * stops both, then shows the cracked tile or hides the renderer.
 */
#include "world/ambience/tv_screen.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"
#include "world/sounds/character_sounds.h"

namespace qm {
namespace {

constexpr Vec2 TILE{0.5f, 0.25f};
constexpr Vec2 TEST_CARD{0, 0};
constexpr Vec2 CRACKED{0.5f, 0};
constexpr Vec2 FAVOURITE{0.5f, 0.25f};
constexpr float CRACK_CHANCE = 0.8f;

Vec2 drawTile() {
    const float draw = rng().value();
    if (draw <= 0.05f) return TEST_CARD;
    // The limits add up: a draw of 0.1 fails the first test and passes this one, so this tile has
    // a chance of a tenth.
    if (draw <= 0.15f) return FAVOURITE;
    // The upper ends are exclusive, so column 1 and row 3 give {0.5, 0.75}, and row 0 never comes
    // up here.
    return TILE * Vec2{rng().range(0, 2), rng().range(1, 4)};
}

}  // namespace

void TVScreen::describe(Type<TVScreen>& type) {
    type.field("changeScreenRepeatRate", &TVScreen::changeScreenRepeatRate)
        .field("changeProbability", &TVScreen::changeProbability)
        .field("tvSound", &TVScreen::tvSound)
        .method("changeSpriteSource", &TVScreen::changeSpriteSource)
        .method("destroyTV", &TVScreen::destroyTV);
}

void TVScreen::onStart() {
    _material = sibling<Renderer>()->ownMaterial();
    invokeRepeating(&TVScreen::changeSpriteSource, 1, changeScreenRepeatRate);
    if (const Ref<AudioSource> speaker = sibling<AudioSource>()) {
        CharacterSounds::playCustomSoundLoop(tvSound, *speaker);
    } else {
        CharacterSounds::playCustomSoundLoop(tvSound, object());
    }
}

void TVScreen::changeSpriteSource() {
    if (_material && rng().value() <= changeProbability) _material->textureOffset = drawTile();
}

void TVScreen::destroyTV() {
    audio().stopEffects(object());
    // Otherwise the next draw could replace the cracked tile.
    cancelInvoke(&TVScreen::changeSpriteSource);
    if (_material && rng().value() < CRACK_CHANCE) {
        _material->textureOffset = CRACKED;
    } else {
        sibling<Renderer>()->setEnabled(false);
    }
}

}  // namespace qm
