#pragma once

#include "platform/scene/component.h"

namespace qm {

class MusicPlayer;

/// A disc jockey's music, from the audio source on its object. It counts as a sound effect, and stands in for the
/// level's music until it is turned off.
class DJMusicController : public Component {
public:
    static void describe(Type<DJMusicController>& type);

    void playDJMusic();
    /// For good; the level's music takes over.
    void turnOffMusic();

private:
    void onCreate() override;

    Ref<MusicPlayer> musicPlayer;
    bool musicOn = false;
};

}  // namespace qm
