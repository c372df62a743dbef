/*
 * Switches between the audio source on this object and the level's music player, muting one while
 * the other plays. Creation picks the side from the sound and music volumes; later calls by method
 * name can change it.
 */
#include "world/ambience/dj_music_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/type.h"
#include "state/prefs_keys_main.h"
#include "world/ambience/music_player.h"

namespace qm {

void DJMusicController::describe(Type<DJMusicController>& type) {
    type.field("musicPlayer", &DJMusicController::musicPlayer)
        .method("playDJMusic", &DJMusicController::playDJMusic)
        .method("turnOffMusic", &DJMusicController::turnOffMusic);
}

void DJMusicController::onCreate() {
    // Read once, before turnOffMusic needs it; a later change of the setting does not alter this
    // copy.
    musicOn = PrefsKeysMain::getMusicVolume(0) > 0;
    if (PrefsKeysMain::getSoundVolume(0) != 0) {
        playDJMusic();
    } else if (musicOn) {
        // With sound off and music on, the level's music takes over at once. With both off,
        // neither method runs.
        turnOffMusic();
    }
}

void DJMusicController::playDJMusic() {
    const Ref<AudioSource> decks = sibling<AudioSource>();
    if (!decks) return;
    decks->play();
    if (musicPlayer) musicPlayer->sibling<AudioSource>()->mute = true;
}

void DJMusicController::turnOffMusic() {
    // With the source gone, a later playDJMusic finds no decks and returns without muting the
    // level's music.
    if (const auto decks = sibling<AudioSource>()) decks->destroy();
    if (!musicOn || !musicPlayer) return;
    musicPlayer->playMusic();
    musicPlayer->sibling<AudioSource>()->mute = false;
}

}  // namespace qm
