#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <dlfcn.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "platform/audio/wave.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

namespace qm {
namespace {

constexpr double FADE_SECONDS = 0.1;  // the mixer ramps a change of gain within its next block
constexpr float WIDEST_ANGLE = 0.4f;  // radians; at about 0.5 a sound leaves the far speaker altogether
constexpr float MONO_BOOST = 1.5f;    // makes up for sharing one channel between two speakers
/// Music and long loops, which would take some 15 MiB decoded, are read and decoded as they play. The queue of a
/// long sound takes some 350 KiB a channel.
constexpr std::size_t LONG_SOUND_BYTES = 1 << 20;
/// Seconds of a long sound that are queued: more than the longest frame of a level load.
constexpr int QUEUED_SECONDS = 4;
/// Decoding a whole second at once would make one frame in each second a slow one.
constexpr int PIECES_A_SECOND = 8;
constexpr int QUEUED_PIECES = QUEUED_SECONDS * PIECES_A_SECOND;
/// How often channels are asked how far they have played. An answer waits for the mixer to finish its block, which on
/// a busy machine can take a good part of a frame, and the queue lasts for seconds.
constexpr double SECONDS_BETWEEN_CHECKS = 0.25;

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

void setData(ALuint buffer, int channels, const std::vector<std::int16_t>& samples, int sampleRate) {
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sampleRate);
}

bool hasStopped(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

/// While the card is opened, keeps off the terminal the lines in which the sound libraries tell of each output that
/// they could not open: they mean nothing to a player, and the game says in one line that it runs silent. A developer
/// who sets ALSOFT_LOGLEVEL sees them all.
class QuietOpening {
public:
    QuietOpening() {
        static const bool quiet = [] {
            if (std::getenv("ALSOFT_LOGLEVEL")) return false;
            setenv("ALSOFT_LOGLEVEL", "0", 0);  // read once, when the library is first used
            return true;
        }();
        if (!quiet) return;
        // OpenAL loads ALSA by the same name, and so finds this copy with the handler set. It stays loaded.
        static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (alsa) setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (setHandler) setHandler(&ignore);
    }
    ~QuietOpening() {
        if (setHandler) setHandler(nullptr);  // back to ALSA's own
    }
    QuietOpening(const QuietOpening&) = delete;
    QuietOpening& operator=(const QuietOpening&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);

    static void ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

    SetHandler setHandler = nullptr;
};

}  // namespace

struct Mixer::Card {
    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<Mixer> Mixer::open(SoundOutput output) {
    if (output == SoundOutput::None) return nullptr;

    // No effect slots: the game has none, and each of the library's voices would keep room for two.
    std::vector<ALCint> settings{ALC_HRTF_SOFT,           ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                 ALC_MAX_AUXILIARY_SENDS, 0};
    if (output == SoundOutput::Capture) {
        settings.insert(settings.end(), {ALC_FREQUENCY, CAPTURE_RATE, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    settings.push_back(0);

    const QuietOpening quiet;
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
    for (auto& [channel, stream] : streams) {
        alDeleteBuffers(static_cast<ALsizei>(stream.buffers.size()), stream.buffers.data());
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(card->context);
    alcCloseDevice(card->device);
}

unsigned Mixer::bufferOf(const std::filesystem::path& file) {
    if (const auto known = buffers.find(file); known != buffers.end()) return known->second;
    if (longSounds.contains(file)) return 0;
    auto wave = std::make_shared<const WaveFile>(WaveFile::load(file));
    if (wave->frames * wave->channels * sizeof(std::int16_t) >= LONG_SOUND_BYTES) {
        // Only the pieces that play keep theirs.
        std::erase_if(longSounds, [](const auto& entry) { return entry.second.use_count() == 1; });
        longSounds[file] = std::move(wave);
        return 0;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    setData(buffer, wave->channels, wave->decode(0, wave->blocks()), wave->sampleRate);
    return buffers[file] = buffer;
}

Mixer::Channel Mixer::start(const std::filesystem::path& file, bool loop, Levels levels) {
    const ALuint buffer = bufferOf(file);
    ALuint source = 0;
    if (buffer == 0) {
        source = startStream(longSounds.at(file), loop);
    } else {
        alGenSources(1, &source);
        if (source != 0) {
            channels.push_back(source);
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcei(source, AL_LOOPING, loop);
        }
    }
    if (source == 0) return 0;
    applied[source] = {.mono = buffer == 0 ? longSounds.at(file)->channels == 1 : isMono(source)};
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_MAX_GAIN, MONO_BOOST);
    adjust(source, levels);
    alSourcePlay(source);
    return source;
}

Mixer::Channel Mixer::startStream(const std::shared_ptr<const WaveFile>& wave, bool loop) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return 0;
    channels.push_back(source);
    Stream& stream = streams[source];
    stream.wave = wave;
    stream.loop = loop;
    stream.buffers.resize(QUEUED_PIECES);
    alGenBuffers(QUEUED_PIECES, stream.buffers.data());
    for (const ALuint buffer : stream.buffers) {
        if (fill(stream, buffer)) alSourceQueueBuffers(source, 1, &buffer);
    }
    return source;
}

bool Mixer::fill(Stream& stream, unsigned buffer) {
    const WaveFile& wave = *stream.wave;
    if (stream.nextBlock >= wave.blocks()) {
        if (!stream.loop) return false;
        stream.nextBlock = 0;
    }
    const std::size_t count = std::max(1, wave.sampleRate / wave.framesPerBlock / PIECES_A_SECOND);
    try {
        setData(buffer, wave.channels, wave.decode(stream.nextBlock, count), wave.sampleRate);
    } catch (const DataError& damage) {
        // A file that was readable when it began and is no longer: the song ends there, once.
        logError("{}", damage.what());
        stream.nextBlock = wave.blocks();
        stream.loop = false;
        return false;
    }
    stream.nextBlock += count;
    return true;
}

void Mixer::feedStreams() {
    for (auto& [source, stream] : streams) {
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            if (fill(stream, buffer)) alSourceQueueBuffers(source, 1, &buffer);
        }
        ALint queued = 0;
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        if (queued > 0 && !isPaused && hasStopped(source)) alSourcePlay(source);
    }
}

void Mixer::drop(Channel channel) {
    alDeleteSources(1, &channel);
    std::erase(channels, channel);
    applied.erase(channel);
    if (const auto stream = streams.find(channel); stream != streams.end()) {
        alDeleteBuffers(static_cast<ALsizei>(stream->second.buffers.size()), stream->second.buffers.data());
        streams.erase(stream);
    }
}

void Mixer::adjust(Channel channel, Levels levels) {
    if (channel == 0) return;
    Applied& state = applied[channel];
    if (state.levels == levels) return;
    state.levels = levels;
    const float angle = levels.pan * WIDEST_ANGLE;
    alSourcef(channel, AL_GAIN, levels.gain * (state.mono ? MONO_BOOST : 1));
    alSourcef(channel, AL_PITCH, levels.pitch);
    alSource3f(channel, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

void Mixer::release(Channel channel) {
    if (channel != 0) endings.push_back({channel, std::numeric_limits<double>::infinity()});
}

void Mixer::cut(Channel channel) {
    if (channel == 0) return;
    alSourcef(channel, AL_GAIN, 0);
    if (const auto state = applied.find(channel); state != applied.end()) state->second.levels.reset();
    endings.push_back({channel, FADE_SECONDS});
}

void Mixer::setPaused(bool paused) {
    isPaused = paused;
    for (const Channel channel : channels) {
        ALint state = AL_STOPPED;
        alGetSourcei(channel, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) alSourcePause(channel);
        if (!paused && state == AL_PAUSED) alSourcePlay(channel);
    }
}

void Mixer::update(double realDelta) {
    for (Ending& ending : endings) ending.secondsLeft -= realDelta;
    sinceChecked += realDelta;
    if (sinceChecked < SECONDS_BETWEEN_CHECKS) return;
    sinceChecked = 0;
    feedStreams();
    std::erase_if(endings, [this](const Ending& ending) {
        if (ending.secondsLeft > 0 && !hasStopped(ending.channel)) return false;
        drop(ending.channel);
        return true;
    });
}

std::vector<float> Mixer::capture(double seconds) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * CAPTURE_RATE));
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    // In pieces, between which long sounds are fed as they would be between frames.
    for (ALCsizei done = 0; done < frames;) {
        const ALCsizei piece = std::min(frames - done, CAPTURE_RATE / 2);
        feedStreams();
        alcRenderSamplesSOFT(card->device, &samples[static_cast<std::size_t>(done) * 2], piece);
        done += piece;
    }
    return samples;
}

}  // namespace qm
