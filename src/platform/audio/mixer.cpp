#include "platform/audio/mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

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
/// Well within the library's block of some 20 ms, so that a sound starts in the block it would have.
constexpr std::chrono::milliseconds LOOK_FOR_WORK{5};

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

class Mixer::Desk {
public:
    Desk(ALCdevice* device, ALCcontext* context) : device(device), context(context), worker([this] { work(); }) {}
    ~Desk() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        woken.notify_one();
        worker.join();
        for (const auto& [channel, source] : sources) alDeleteSources(1, &source);
        for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
        for (auto& [channel, stream] : streams) {
            alDeleteBuffers(static_cast<ALsizei>(stream.buffers.size()), stream.buffers.data());
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    std::ptrdiff_t mostSources() const {
        ALCint mono = 0;
        ALCint stereo = 0;
        alcGetIntegerv(device, ALC_MONO_SOURCES, 1, &mono);
        alcGetIntegerv(device, ALC_STEREO_SOURCES, 1, &stereo);
        return mono + stereo;
    }

    /// Waking the desk's thread at once could hand it the core of the frame that woke it: it looks for work a few
    /// times in each of the mixer's blocks instead, unless the caller waits for the answer or the desk is resting.
    void post(Task task, bool awaited = false) {
        bool wake = awaited;
        {
            const std::scoped_lock lock(mutex);
            tasks.push_back(std::move(task));
            wake = wake || resting;
            hurried = hurried || wake;
        }
        if (wake) woken.notify_one();
    }

    /// The channels freed since last asked.
    std::vector<Channel> takeFreed() {
        const std::scoped_lock lock(mutex);
        return std::exchange(freed, {});
    }

    void keep(const std::filesystem::path& file, const Wave& wave) {
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        setData(buffer, wave.channels, wave.samples, wave.sampleRate);
        buffers[file] = buffer;
    }

    void start(Channel channel, const std::filesystem::path& file, const std::shared_ptr<const WaveFile>& wave,
               bool loop) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0) return;
        sources[channel] = source;
        if (wave) {
            startStream(channel, source, wave, loop);
        } else {
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers.at(file)));
            alSourcei(source, AL_LOOPING, loop);
        }
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(source, AL_MAX_GAIN, MONO_BOOST);
    }

    void set(Channel channel, float gain, float pitch, float angle) {
        const ALuint source = sourceOf(channel);
        if (source == 0) return;
        alSourcef(source, AL_GAIN, gain);
        alSourcef(source, AL_PITCH, pitch);
        alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    }

    void play(Channel channel) {
        if (const ALuint source = sourceOf(channel)) alSourcePlay(source);
    }

    void release(Channel channel) { endings.push_back({channel, std::numeric_limits<double>::infinity()}); }

    void cut(Channel channel) {
        if (const ALuint source = sourceOf(channel)) alSourcef(source, AL_GAIN, 0);
        endings.push_back({channel, FADE_SECONDS});
    }

    void setPaused(bool paused) {
        isPaused = paused;
        for (const auto& [channel, source] : sources) {
            ALint state = AL_STOPPED;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (paused && state == AL_PLAYING) alSourcePause(source);
            if (!paused && state == AL_PAUSED) alSourcePlay(source);
        }
    }

    void update(double realDelta) {
        for (Ending& ending : endings) ending.secondsLeft -= realDelta;
        sinceChecked += realDelta;
        if (sinceChecked < SECONDS_BETWEEN_CHECKS) return;
        sinceChecked = 0;
        feedStreams();
        std::erase_if(endings, [this](const Ending& ending) {
            const ALuint source = sourceOf(ending.channel);
            if (ending.secondsLeft > 0 && source != 0 && !hasStopped(source)) return false;
            drop(ending.channel);
            return true;
        });
    }

    std::vector<float> capture(double seconds) {
        const auto frames = static_cast<ALCsizei>(std::lround(seconds * CAPTURE_RATE));
        std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
        // In pieces, between which long sounds are fed as they would be between frames.
        for (ALCsizei done = 0; done < frames;) {
            const ALCsizei piece = std::min(frames - done, CAPTURE_RATE / 2);
            feedStreams();
            alcRenderSamplesSOFT(device, &samples[static_cast<std::size_t>(done) * 2], piece);
            done += piece;
        }
        return samples;
    }

private:
    struct Ending {
        Channel channel;
        double secondsLeft;
    };
    /// A long sound, decoded an eighth of a second at a time into the buffers that are queued on its channel.
    struct Stream {
        std::shared_ptr<const WaveFile> wave;
        bool loop = false;
        std::size_t nextBlock = 0;
        std::vector<ALuint> buffers;
    };

    /// Looks for work every few milliseconds only while a channel lives: with none, nothing can come but what a
    /// caller posts, and a thread that wakes 200 times a second for nothing keeps a laptop's or a phone's cores from
    /// their sleep.
    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            const auto ready = [this] { return stopping || hurried; };
            if (resting) {
                woken.wait(lock, ready);
            } else {
                woken.wait_for(lock, LOOK_FOR_WORK, ready);
            }
            hurried = false;
            if (stopping && tasks.empty()) return;
            std::deque<Task> now = std::exchange(tasks, {});
            lock.unlock();
            for (Task& task : now) task(*this);
            const bool idle = sources.empty();
            lock.lock();
            resting = idle && tasks.empty();
        }
    }

    ALuint sourceOf(Channel channel) const {
        const auto known = sources.find(channel);
        return known == sources.end() ? 0 : known->second;
    }

    void startStream(Channel channel, ALuint source, const std::shared_ptr<const WaveFile>& wave, bool loop) {
        Stream& stream = streams[channel];
        stream.wave = wave;
        stream.loop = loop;
        stream.buffers.resize(QUEUED_PIECES);
        alGenBuffers(QUEUED_PIECES, stream.buffers.data());
        for (const ALuint buffer : stream.buffers) {
            if (fill(stream, buffer)) alSourceQueueBuffers(source, 1, &buffer);
        }
    }

    /// Decodes the next stretch of the stream into `buffer`; false at the end.
    static bool fill(Stream& stream, ALuint buffer) {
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

    /// Refills the buffers that have been played, and restarts a channel that ran dry during a long frame.
    void feedStreams() {
        for (auto& [channel, stream] : streams) {
            const ALuint source = sourceOf(channel);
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

    void drop(Channel channel) {
        if (const ALuint source = sourceOf(channel)) alDeleteSources(1, &source);
        sources.erase(channel);
        if (const auto stream = streams.find(channel); stream != streams.end()) {
            alDeleteBuffers(static_cast<ALsizei>(stream->second.buffers.size()), stream->second.buffers.data());
            streams.erase(stream);
        }
        const std::scoped_lock lock(mutex);
        freed.push_back(channel);
    }

    ALCdevice* device;
    ALCcontext* context;
    // Only the desk's thread touches these.
    std::map<std::filesystem::path, ALuint> buffers;
    std::map<Channel, ALuint> sources;
    std::map<Channel, Stream> streams;
    std::vector<Ending> endings;
    bool isPaused = false;
    double sinceChecked = 0;

    // Handed over under the lock.
    std::mutex mutex;
    std::condition_variable woken;
    std::deque<Task> tasks;
    std::vector<Channel> freed;
    bool hurried = false;
    bool resting = true;  ///< no channel lives, and nothing is queued
    bool stopping = false;

    std::thread worker;  ///< last, so that it starts when the rest is ready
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
    return std::unique_ptr<Mixer>(new Mixer(std::make_unique<Desk>(device, context)));
}

Mixer::Mixer(std::unique_ptr<Desk> opened) : desk(std::move(opened)), mostChannels(desk->mostSources()) {}

Mixer::~Mixer() = default;

void Mixer::post(Task task) {
    desk->post(std::move(task));
}

std::shared_ptr<const WaveFile> Mixer::soundOf(const std::filesystem::path& file) {
    if (shortSounds.contains(file)) return nullptr;
    if (const auto known = longSounds.find(file); known != longSounds.end()) return known->second;
    auto wave = std::make_shared<const WaveFile>(WaveFile::load(file));
    if (wave->frames * wave->channels * sizeof(std::int16_t) >= LONG_SOUND_BYTES) {
        // Only the pieces that play keep theirs.
        std::erase_if(longSounds, [](const auto& entry) { return entry.second.use_count() == 1; });
        return longSounds[file] = std::move(wave);
    }
    auto whole = std::make_shared<const Wave>(Wave::load(file));
    shortSounds[file] = whole->channels;
    post([file, whole](Desk& desk) { desk.keep(file, *whole); });
    return nullptr;
}

Mixer::Channel Mixer::start(const std::filesystem::path& file, bool loop, Levels levels) {
    auto wave = soundOf(file);
    for (const Channel channel : desk->takeFreed()) applied.erase(channel);
    if (std::ssize(applied) >= mostChannels) return 0;
    const Channel channel = ++lastChannel;
    applied[channel] = {.mono = (wave ? wave->channels : shortSounds.at(file)) == 1};
    post([channel, file, wave = std::move(wave), loop](Desk& desk) { desk.start(channel, file, wave, loop); });
    adjust(channel, levels);
    post([channel](Desk& desk) { desk.play(channel); });
    return channel;
}

void Mixer::adjust(Channel channel, Levels levels) {
    const auto state = applied.find(channel);
    if (state == applied.end() || state->second.levels == levels) return;
    state->second.levels = levels;
    const float gain = levels.gain * (state->second.mono ? MONO_BOOST : 1);
    post([channel, gain, pitch = levels.pitch, angle = levels.pan * WIDEST_ANGLE](Desk& desk) {
        desk.set(channel, gain, pitch, angle);
    });
}

void Mixer::release(Channel channel) {
    if (channel != 0) post([channel](Desk& desk) { desk.release(channel); });
}

void Mixer::cut(Channel channel) {
    if (channel == 0) return;
    if (const auto state = applied.find(channel); state != applied.end()) state->second.levels.reset();
    post([channel](Desk& desk) { desk.cut(channel); });
}

void Mixer::setPaused(bool paused) {
    post([paused](Desk& desk) { desk.setPaused(paused); });
}

void Mixer::update(double realDelta) {
    for (const Channel channel : desk->takeFreed()) applied.erase(channel);
    post([realDelta](Desk& desk) { desk.update(realDelta); });
}

std::vector<float> Mixer::capture(double seconds) {
    std::promise<std::vector<float>> mixed;
    desk->post([&mixed, seconds](Desk& desk) { mixed.set_value(desk.capture(seconds)); }, true);
    return mixed.get_future().get();
}

}  // namespace qm
