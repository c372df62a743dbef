#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

/// The background music of a level or of the menus, played through the audio source on its object.
class MusicPlayer : public Component {
public:
    static void describe(Type<MusicPlayer>& type);

    /// From the beginning, unless the player has switched music off.
    void playMusic();
    void stopMusic();

private:
    void onStart() override;
    void onSceneLoaded() override;
    const std::string& pathForNow() const;

    bool tryToReplace = true;  // the source's own clip only plays when the path leads to none
    std::string pathToFullMusic = "Music/main_theme_full";
    std::string pathToNightMusic;  // takes its place on the night side of a level
    bool menuMusicPlayer = false;  // lives on across scenes, and is silent in levels
    bool playMusicOnStart = false;
};

}  // namespace qm
