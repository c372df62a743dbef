/*
 * Plays background music through the audio source on the same object, choosing the clip at each
 * start. A menu player outlives scene changes: it stops in level scenes and resumes elsewhere.
 * Other players start from onStart if told to, or when playMusic is called.
 */
#include "world/ambience/music_player.h"

#include <algorithm>

#include "flow/doors/game_mode_controller.h"
#include "flow/levels/levels.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "state/prefs_keys_main.h"

namespace qm {
namespace {

bool isLevelScene(const std::string& scene) {
    const Ref<Levels> catalogue = Levels::Instance();
    // Without a catalogue no scene counts as a level, so menu music keeps playing.
    return catalogue && std::ranges::count(catalogue->levels, scene, &LevelData::sceneName) > 0;
}

}  // namespace

void MusicPlayer::describe(Type<MusicPlayer>& type) {
    type.field("tryToReplace", &MusicPlayer::tryToReplace)
        .field("pathToFullMusic", &MusicPlayer::pathToFullMusic)
        .field("pathToNightMusic", &MusicPlayer::pathToNightMusic)
        .field("menuMusicPlayer", &MusicPlayer::menuMusicPlayer)
        .field("playMusicOnStart", &MusicPlayer::playMusicOnStart)
        .method("playMusic", &MusicPlayer::playMusic)
        .method("stopMusic", &MusicPlayer::stopMusic);
}

void MusicPlayer::onStart() {
    if (menuMusicPlayer) {
        // The start-up scenes run again after a logout, and bring a second one.
        for (const Ref<MusicPlayer>& other : Object::findAll<MusicPlayer>()) {
            // The newcomer removes itself and returns before it is kept or starts playing, so the
            // music already running is not doubled.
            if (other->menuMusicPlayer && other.get() != this) return object().destroy();
        }
        object().keepAcrossScenes();
    }
    if (playMusicOnStart) playMusic();
}

void MusicPlayer::onSceneLoaded() {
    if (!menuMusicPlayer) return;
    if (isLevelScene(runtime().sceneName())) {
        // Between two menu scenes the source is still playing, and the check below keeps the track
        // from starting over.
        stopMusic();
    } else if (!sibling<AudioSource>()->isPlaying()) {
        playMusic();
    }
}

const std::string& MusicPlayer::pathForNow() const {
    if (pathToNightMusic.empty()) return pathToFullMusic;
    const Ref<GameModeController> mode = GameModeController::Instance();
    // Without a mode controller the day track is used, even if a night path is set.
    return mode && mode->isNightMode() ? pathToNightMusic : pathToFullMusic;
}

void MusicPlayer::playMusic() {
    AudioSource& source = *sibling<AudioSource>();
    if (tryToReplace) {
        const std::string& path = pathForNow();
        // Looks the clip up by the last part of the path: "Music/main_theme_full" gives
        // "main_theme_full". Without a slash, rfind returns npos, and adding 1 wraps to 0, so the
        // whole path is used.
        if (const Sound full = audio().find(path.substr(path.rfind('/') + 1))) source.clip = full;
    }
    // The clip is replaced even when music is off; the volume decides only whether it starts.
    if (PrefsKeysMain::getMusicVolume(0) > 0) source.play();
}

void MusicPlayer::stopMusic() {
    sibling<AudioSource>()->stop();
}

}  // namespace qm
