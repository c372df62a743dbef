/*
 * Tracks every sounding clip as a Voice and mirrors it on the sound card if there is one. The play
 * and loop calls build a voice and end in start, which checks it, makes room under its cap and
 * records it. beginFrame advances the voices' clocks and drops those that have run out; endFrame
 * cuts those whose object or source is gone and sends fresh levels to the card. Levels are worked
 * out anew each time, so volume, mute, pitch and position changes reach sounds already under way.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace qm {
namespace {

constexpr std::size_t HISTORY_LENGTH = 4096;
constexpr float NEAR_DISTANCE = 5;
constexpr float FAR_DISTANCE = 40;
constexpr float LOWEST_PITCH = 0.05f;

/// Falls as the distance grows, and smoothly to nothing at `far`.
float carryOver(float distance, float near, float far) {
    if (distance <= near) return 1;
    const float beyond = far > near ? inverseLerp(near, far, distance) : 1;
    return near / distance * (1 - beyond * beyond);
}

bool isNamed(const PlayedSound& sound, std::string_view clipOrGroup) {
    return sound.clip == clipOrGroup || sound.group == clipOrGroup;
}

}  // namespace

Audio::Audio(SoundOutput output) : library(SoundLibrary::shared()), card(Mixer::open(output)) {}

Audio::~Audio() = default;

Sound Audio::pick(const SoundGroup& group) {
    const std::span<const std::string> clips = library.group(group.name);
    if (!clips.empty()) return clips[rng().range(0, static_cast<int>(clips.size()))];
    if (group) logError("Unknown sound group \"{}\"", group.name);
    return {};
}

Sound Audio::find(std::string_view name) const {
    return library.clip(name) ? name : Sound();
}

// The defaults are copied into the voice here, so changing them later leaves sounding effects
// alone, unlike the global pitch and listener volume.
Audio::Voice Audio::effect(const Sound& sound, Level volume, Level pitch, bool loop) const {
    return {{.clip = sound.name,
             .volume = volume.value_or(defaultVolume),
             .pitch = pitch.value_or(defaultPitch),
             .loop = loop}};
}

void Audio::play(const Sound& sound, Level volume, Level pitch) {
    start(effect(sound, volume, pitch, false));
}

void Audio::playCapped(const Sound& sound, std::string_view capId, Vec3 position, Level volume, Level pitch) {
    Voice voice = effect(sound, volume, pitch, false);
    voice.what.capId = capId;
    voice.place = position == Vec3(0) ? Voice::Place::Everywhere : Voice::Place::Point;
    voice.point = position;
    start(std::move(voice));
}

void Audio::playOn(Object& object, const Sound& sound, Level volume, Level pitch) {
    startOn(object, effect(sound, volume, pitch, false));
}

void Audio::loopOn(Object& object, const Sound& sound, Level volume, Level pitch) {
    startOn(object, effect(sound, volume, pitch, true));
}

void Audio::playOn(AudioSource& source, const Sound& sound, Level volume, Level pitch) {
    startOn(source, effect(sound, volume, pitch, false));
}

void Audio::loopOn(AudioSource& source, const Sound& sound, Level volume, Level pitch) {
    startOn(source, effect(sound, volume, pitch, true));
}

void Audio::playOwnClip(AudioSource& source) {
    // Not being an effect, it escapes the effects' mute and global pitch. Its own volume and pitch
    // stay at 1, since levelsOf applies the source's.
    startOn(source, {.what = {.clip = source.clip.name, .loop = source.loop}, .isEffect = false});
}

void Audio::startOn(Object& object, Voice voice) {
    voice.place = Voice::Place::OnObject;
    voice.object = object;
    start(std::move(voice));
}

void Audio::startOn(AudioSource& source, Voice voice) {
    // An empty clip starts nothing, so it does not silence the source either.
    if (!voice.what.clip.empty()) stop(source);
    voice.place = Voice::Place::OnSource;
    voice.object = source.object();
    voice.source = source;
    start(std::move(voice));
}

void Audio::start(Voice voice) {
    if (voice.what.clip.empty()) return;
    const SoundLibrary::Clip* clip = library.clip(voice.what.clip);
    if (!clip) return logError("Unknown sound \"{}\"", voice.what.clip);
    // A muted loop is still started, at zero gain, so that it can be heard once the mute is
    // lifted. What is turned away here does not enter the history.
    if ((muted && voice.isEffect && !voice.what.loop) || hasLostItsPlace(voice)) return;

    try {
        voice.what.group = clip->group;
        // The length has to be set before makeRoomFor, which divides by it.
        voice.length = clip->seconds();
        if (!makeRoomFor(voice)) return;
        // Copies that start together add up to one very loud sound, so only the first is heard.
        const bool doubled = !voice.what.capId.empty() && std::ranges::any_of(voices, [&](const Voice& other) {
            return other.elapsed == 0 && other.what.clip == voice.what.clip && other.what.pitch == voice.what.pitch &&
                   other.channel != 0 && levelsOf(other).gain * 2 > levelsOf(voice).gain;
        });
        if (card && !doubled) voice.channel = card->start(clip->file, voice.what.loop, levelsOf(voice));
        if (card && halted()) card->setPaused(true);
    } catch (const DataError& damage) {
        // The voice is recorded only after the card has taken it, so a damaged clip appears in
        // neither list.
        return logError("{}", damage.what());
    }
    if (started.size() == HISTORY_LENGTH) started.pop_front();
    // The history takes its copy before the voice is moved away.
    started.push_back(voice.what);
    voices.push_back(std::move(voice));
}

// Returns false if the newcomer is to be dropped. A rival at gain 0.8 that is half over has a
// presence of 0.4, so a newcomer at 0.5 replaces it and one at 0.4 does not.
bool Audio::makeRoomFor(const Voice& newcomer) {
    if (newcomer.what.capId.empty()) return true;
    std::vector<const Voice*> rivals;
    for (const Voice& v : voices) {
        if (v.what.capId == newcomer.what.capId) rivals.push_back(&v);
    }
    if (std::ssize(rivals) < CAP) return true;

    // Effects die away, so one that is nearly over counts for little.
    const auto presence = [this](const Voice* v) { return levelsOf(*v).gain * (1 - v->elapsed / v->length); };
    const Voice& faintest = **std::ranges::min_element(rivals, {}, presence);
    if (presence(&newcomer) <= presence(&faintest)) return false;
    // The card comes first, because erasing invalidates the reference and the pointers in rivals.
    if (card) card->cut(faintest.channel);
    voices.erase(voices.begin() + (&faintest - voices.data()));
    return true;
}

// Ends voices before their time, on the card and in the list together. The predicate runs while
// the list is being erased from, so it must not start or stop sounds.
void Audio::cut(const std::function<bool(const Voice&)>& which) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (!which(voice)) return false;
        if (card) card->cut(voice.channel);
        return true;
    });
}

void Audio::stop(const AudioSource& source) {
    cut([&](const Voice& voice) { return voice.source.get() == &source; });
}

void Audio::stopEffects(const Object& object) {
    // Voices through a source also carry its object, so both kinds match. A source's own clip is
    // no effect and plays on.
    cut([&](const Voice& voice) { return voice.isEffect && voice.object.get() == &object; });
}

void Audio::stopMusic() {
    cut([](const Voice& voice) { return voice.source && voice.source->music; });
}

bool Audio::isPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source.get() == &source; });
}

// Voices at a point or everywhere have nothing to lose and run to their end.
bool Audio::hasLostItsPlace(const Voice& voice) const {
    if (voice.place == Voice::Place::OnSource && !(voice.source && voice.source->enabled())) return true;
    const bool follows = voice.place == Voice::Place::OnObject || voice.place == Voice::Place::OnSource;
    return follows && !(voice.object && voice.object->activeInHierarchy());
}

void Audio::listenThrough(AudioListener& listener) {
    // A listener enabled again moves to the back, where ears looks first, and destroyed ones are
    // dropped on the way.
    std::erase_if(listeners, [&](const Ref<AudioListener>& known) { return !known || known.get() == &listener; });
    listeners.push_back(listener);
}

const Object* Audio::ears() const {
    // Disabled listeners stay in the list and are skipped, so the one enabled before takes over
    // again.
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
        if (*listener && (*listener)->running()) return &(*listener)->object();
    }
    return nullptr;
}

Mixer::Levels Audio::levelsOf(const Voice& voice) const {
    Mixer::Levels levels{clamp01(voice.what.volume) * clamp01(masterVolume), voice.what.pitch};
    if (voice.isEffect) {
        levels.gain *= muted ? 0 : 1;
        levels.pitch *= bend;
    }
    const AudioSource* source = voice.source.get();
    if (source) {
        levels.gain *= source->mute ? 0 : clamp01(source->volume);
        levels.pitch *= source->pitch;
    }
    // Clocks advance by the pitch, so at zero or below a sound would never end. At the lowest
    // pitch a clip of one second takes 20.
    levels.pitch = std::max(levels.pitch, LOWEST_PITCH);

    const Object* listener = ears();
    if (!listener || voice.place == Voice::Place::Everywhere || (source && !source->spatial)) return levels;
    const Vec3 way = (voice.object ? voice.object->position() : voice.point) - listener->position();
    const float distance = glm::length(way);
    levels.gain *= source ? carryOver(distance, source->nearDistance, source->farDistance)
                          : carryOver(distance, NEAR_DISTANCE, FAR_DISTANCE);
    // One unit straight to the right gives a pan of 0.5, and from two units on it is 1.
    levels.pan = glm::dot(way, listener->right()) / std::max(distance, 2.0f);  // no leaping about within the head
    return levels;
}

void Audio::beginFrame() {
    if (halted()) return;
    // Elapsed time is counted in clip seconds: at pitch 2, a clip of 3 seconds is over after 1.5.
    // It stands still while halted.
    for (Voice& voice : voices) voice.elapsed += Time::realDelta() * levelsOf(voice).pitch;
    std::erase_if(voices, [this](const Voice& voice) {
        if (voice.what.loop || voice.elapsed < voice.length) return false;
        if (card) card->release(voice.channel);
        return true;
    });
}

void Audio::endFrame() {
    // Done even without a card, so that countPlaying gives the same answer.
    cut([this](const Voice& voice) { return hasLostItsPlace(voice); });
    if (!card) return;
    for (const Voice& voice : voices) card->adjust(voice.channel, levelsOf(voice));
    card->update(Time::realDelta());
}

void Audio::setListenerPaused(bool pause) {
    paused = pause;
    // Two separate causes can halt the card, and lifting one leaves it paused while the other
    // holds.
    if (card) card->setPaused(halted());
}

void Audio::applicationPaused(bool pause) {
    inBackground = pause;
    if (card) card->setPaused(halted());
}

int Audio::timesPlayed(std::string_view clipOrGroup) const {
    // Counts within the limited history, so sounds that have dropped out of it are missed.
    return static_cast<int>(
        std::ranges::count_if(started, [&](const auto& sound) { return isNamed(sound, clipOrGroup); }));
}

int Audio::countPlaying(std::string_view clipOrGroup) const {
    return static_cast<int>(
        std::ranges::count_if(voices, [&](const Voice& v) { return isNamed(v.what, clipOrGroup); }));
}

}  // namespace qm
