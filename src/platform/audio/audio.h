#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/audio/mixer.h"
#include "platform/audio/sound.h"
#include "platform/audio/sound_library.h"
#include "platform/core/service.h"
#include "platform/scene/system.h"

namespace qm {

class AudioListener;
class AudioSource;

/// A sound that was started, with the volume and pitch that were asked for.
struct PlayedSound {
    std::string clip;
    std::string group;  ///< that the clip belongs to, if any
    std::string capId;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Plays the game's sounds. What is sounding is tracked on the runtime's real-time clock and never asked of the sound
/// card, so the game runs the same with and without one. An unknown clip or group is logged as an error.
class Audio : public System, public Service<Audio> {
public:
    /// How many effects of one cap id sound at once.
    static constexpr int CAP = 6;
    /// A volume or pitch; without one, `effectsVolume` or `effectsPitch`. One that is given is used as it is.
    using Level = std::optional<float>;

    explicit Audio(SoundOutput output = SoundOutput::None);
    ~Audio();

    /// A random clip of a group.
    Sound pick(const SoundGroup& group);
    /// The clip of that name, or none.
    Sound find(std::string_view name) const;

    /// An effect that sounds the same everywhere.
    void play(const Sound& sound, Level volume = {}, Level pitch = {});
    /// An effect at a place; the zero position means everywhere. With `CAP` effects of this id sounding, the faintest
    /// of them and the new one is dropped.
    void playCapped(const Sound& sound, std::string_view capId, Vec3 position = {}, Level volume = {},
                    Level pitch = {});

    // Effects that follow an object, and end when it is destroyed or deactivated.
    void playOn(Object& object, const Sound& sound, Level volume = {}, Level pitch = {});
    void loopOn(Object& object, const Sound& sound, Level volume = {}, Level pitch = {});
    // Effects through a source, in place of what it was playing.
    void playOn(AudioSource& source, const Sound& sound, Level volume = {}, Level pitch = {});
    void loopOn(AudioSource& source, const Sound& sound, Level volume = {}, Level pitch = {});

    void stop(const AudioSource& source);
    /// Those on the object itself and those through its source.
    void stopEffects(const Object& object);
    /// Stops the sources that are marked as `music`.
    void stopMusic();

    float effectsVolume() const { return defaultVolume; }
    void setEffectsVolume(float volume) { defaultVolume = volume; }
    float effectsPitch() const { return defaultPitch; }
    void setEffectsPitch(float pitch) { defaultPitch = pitch; }
    /// Bends every effect, also those that are already sounding.
    float globalPitch() const { return bend; }
    void setGlobalPitch(float pitch) { bend = pitch; }
    /// While muted, one-shot effects do not start and loops run on unheard.
    bool effectsMuted() const { return muted; }
    void setEffectsMuted(bool mute) { muted = mute; }

    // These two apply to everything, music included.
    float listenerVolume() const { return masterVolume; }
    void setListenerVolume(float volume) { masterVolume = volume; }
    bool listenerPaused() const { return paused; }
    void setListenerPaused(bool pause);

    // For tests and tools.

    /// The sounds started most recently, oldest first.
    const std::deque<PlayedSound>& history() const { return started; }
    void clearHistory() { started.clear(); }
    /// How often a clip, or the clips of a group, occur in the history.
    int timesPlayed(std::string_view clipOrGroup) const;
    /// How many are sounding now.
    int countPlaying(std::string_view clipOrGroup) const;
    /// Null when the game runs silent.
    Mixer* mixer() const { return card.get(); }

private:
    friend class AudioListener;
    friend class AudioSource;

    /// One sounding of a clip.
    struct Voice {
        enum class Place { Everywhere, Point, OnObject, OnSource };

        PlayedSound what;
        Place place = Place::Everywhere;
        Vec3 point{};
        Ref<Object> object;
        Ref<AudioSource> source;
        bool isEffect = true;
        double length = 0;
        double elapsed = 0;
        Mixer::Channel channel = 0;
    };

    void beginFrame() override;
    void endFrame() override;
    void applicationPaused(bool pause) override;

    void playOwnClip(AudioSource& source);
    bool isPlaying(const AudioSource& source) const;
    void listenThrough(AudioListener& listener);

    Voice effect(const Sound& sound, Level volume, Level pitch, bool loop) const;
    void startOn(Object& object, Voice voice);
    void startOn(AudioSource& source, Voice voice);
    void start(Voice voice);
    bool makeRoomFor(const Voice& newcomer);
    void cut(const std::function<bool(const Voice&)>& which);
    bool hasLostItsPlace(const Voice& voice) const;
    Mixer::Levels levelsOf(const Voice& voice) const;
    const Object* ears() const;
    bool halted() const { return paused || inBackground; }

    const SoundLibrary& library;
    std::unique_ptr<Mixer> card;
    std::vector<Voice> voices;
    std::vector<Ref<AudioListener>> listeners;
    std::deque<PlayedSound> started;

    float defaultVolume = 1;
    float defaultPitch = 1;
    float bend = 1;
    float masterVolume = 1;
    bool muted = false;
    bool paused = false;
    bool inBackground = false;
};

inline Audio& audio() {
    return Audio::get();
}

}  // namespace qm
