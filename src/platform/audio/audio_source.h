#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace qm {

/// A loudspeaker on an object. It plays one thing at a time: its own `clip`, which is no effect and so is not muted
/// with them, or an effect given to `Audio::playOn`. It falls silent when it is disabled or destroyed.
class AudioSource : public Component {
public:
    static void describe(Type<AudioSource>& type);

    /// Starts `clip` from its beginning.
    void play();
    void stop();
    bool isPlaying() const;

    // Changes to all but `clip` and `loop` are heard at once.
    Sound clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnStart = false;
    bool music = false;      ///< `Audio::stopMusic` stops it
    bool spatial = true;     ///< otherwise it sounds the same everywhere
    float nearDistance = 5;  ///< at full volume within this
    float farDistance = 40;  ///< silent beyond this

private:
    void onStart() override;
    void onDisable() override;
};

}  // namespace qm
