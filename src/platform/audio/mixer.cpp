#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/wave.h"
#include "platform/core/log.h"

namespace qm {
namespace {

constexpr double FADE_SECONDS = 0.1;  // the mixer ramps a change of gain within its next block
constexpr float WIDEST_ANGLE = 0.4f;  // radians; at about 0.5 a sound leaves the far speaker altogether
constexpr float MONO_BOOST = 1.5f;    // makes up for sharing one channel between two speakers
constexpr ALint LONG_SOUND_BYTES = 4 << 20;

ALuint bufferIn(ALuint source) {
    ALint buffer = 0;
    alGetSourcei(source, AL_BUFFER, &buffer);
    return static_cast<ALuint>(buffer);
}

bool isMono(ALuint source) {
    ALint channels = 0;
    alGetBufferi(bufferIn(source), AL_CHANNELS, &channels);
    return channels == 1;
}

bool hasStopped(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

/// A piece of music takes some 15 MiB.
bool dropIfLongAndIdle(ALuint buffer, const std::vector<ALuint>& sources) {
    ALint bytes = 0;
    alGetBufferi(buffer, AL_SIZE, &bytes);
    if (bytes < LONG_SOUND_BYTES || std::ranges::count(sources, buffer, bufferIn) > 0) return false;
    alDeleteBuffers(1, &buffer);
    return true;
}

}  // namespace

struct Mixer::Card {
    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<Mixer> Mixer::open(SoundOutput output) {
    if (output == SoundOutput::None) return nullptr;

    std::vector<ALCint> settings{ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (output == SoundOutput::Capture) {
        settings.insert(settings.end(), {ALC_FREQUENCY, CAPTURE_RATE, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    settings.push_back(0);

    ALCdevice* device = output == SoundOutput::Capture ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, settings.data()) : nullptr;
    if (!context) {
        if (device) alcCloseDevice(device);
        logWarning("No sound device was found: the game runs silent.");
        return nullptr;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    return std::unique_ptr<Mixer>(new Mixer({device, context}));
}

Mixer::Mixer(const Card& opened) : card(std::make_unique<Card>(opened)) {}

Mixer::~Mixer() {
    for (const Channel channel : channels) alDeleteSources(1, &channel);
    for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(card->context);
    alcCloseDevice(card->device);
}

unsigned Mixer::bufferOf(const std::filesystem::path& file) {
    if (const auto known = buffers.find(file); known != buffers.end()) return known->second;
    std::erase_if(buffers, [&](const auto& entry) { return dropIfLongAndIdle(entry.second, channels); });
    const Wave wave = Wave::load(file);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                 static_cast<ALsizei>(wave.samples.size() * sizeof(std::int16_t)), wave.sampleRate);
    return buffers[file] = buffer;
}

Mixer::Channel Mixer::start(const std::filesystem::path& file, bool loop, Levels levels) {
    const ALuint buffer = bufferOf(file);
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return 0;
    channels.push_back(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_MAX_GAIN, MONO_BOOST);
    adjust(source, levels);
    alSourcePlay(source);
    return source;
}

void Mixer::adjust(Channel channel, Levels levels) {
    if (channel == 0) return;
    const float angle = levels.pan * WIDEST_ANGLE;
    alSourcef(channel, AL_GAIN, levels.gain * (isMono(channel) ? MONO_BOOST : 1));
    alSourcef(channel, AL_PITCH, levels.pitch);
    alSource3f(channel, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

void Mixer::release(Channel channel) {
    if (channel != 0) endings.push_back({channel, std::numeric_limits<double>::infinity()});
}

void Mixer::cut(Channel channel) {
    if (channel == 0) return;
    alSourcef(channel, AL_GAIN, 0);
    endings.push_back({channel, FADE_SECONDS});
}

void Mixer::setPaused(bool paused) {
    for (const Channel channel : channels) {
        ALint state = AL_STOPPED;
        alGetSourcei(channel, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) alSourcePause(channel);
        if (!paused && state == AL_PAUSED) alSourcePlay(channel);
    }
}

void Mixer::update(double realDelta) {
    std::erase_if(endings, [this](const Ending& ending) {
        if (ending.secondsLeft > 0 && !hasStopped(ending.channel)) return false;
        alDeleteSources(1, &ending.channel);
        std::erase(channels, ending.channel);
        return true;
    });
    for (Ending& ending : endings) ending.secondsLeft -= realDelta;
}

std::vector<float> Mixer::capture(double seconds) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * CAPTURE_RATE));
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(card->device, samples.data(), frames);
    return samples;
}

}  // namespace qm
