#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/wave.h"

namespace qm {

enum class SoundOutput {
    None,     ///< silence
    Device,   ///< the default sound card, or silence without one
    Capture,  ///< memory, through `Mixer::capture`
};

/// The sound card: mixes WAV files on channels, and knows nothing of scenes.
class Mixer {
public:
    static constexpr int CAPTURE_RATE = 44100;

    using Channel = unsigned;  ///< 0 is none, and is ignored
    struct Levels {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  ///< from -1, left, to 1

        bool operator==(const Levels&) const = default;
    };

    /// Null where the output is silence.
    static std::unique_ptr<Mixer> open(SoundOutput output);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// 0 when all channels are busy. Throws for a damaged file.
    Channel start(const std::filesystem::path& file, bool loop, Levels levels);
    void adjust(Channel channel, Levels levels);
    /// Gives up a channel, which plays to the end of its file.
    void release(Channel channel);
    /// Gives up a channel and fades it out too quickly to notice, since stopping dead would click.
    void cut(Channel channel);
    void setPaused(bool paused);
    /// Frees the channels that were given up and have fallen silent, and feeds long sounds, a few times a second.
    void update(double realDelta);

    /// Mixes the next stretch of a `Capture` output: left and right samples in turn.
    std::vector<float> capture(double seconds);

private:
    /// Speaks to the sound library on a thread of its own, in the order it was told. A call into the library may
    /// wait for its mixer to finish a block, which on a busy machine can take a good part of a frame, and a song's
    /// next stretch is read from the disk and decoded: neither belongs in a frame.
    class Desk;
    using Task = std::function<void(Desk&)>;

    /// What a channel was last told, so that the same is not told again.
    struct Applied {
        bool mono = false;
        std::optional<Levels> levels;
    };

    explicit Mixer(std::unique_ptr<Desk> opened);
    /// Reads a file at its first use, so that a damaged one throws here. Null for a short sound, which the desk
    /// holds whole; a long one is decoded as it plays.
    std::shared_ptr<const WaveFile> soundOf(const std::filesystem::path& file);
    void post(Task task);

    std::unique_ptr<Desk> desk;
    std::map<std::filesystem::path, int> shortSounds;  ///< and their channels
    std::map<std::filesystem::path, std::shared_ptr<const WaveFile>> longSounds;
    std::map<Channel, Applied> applied;  ///< the channels that have not yet been freed
    Channel lastChannel = 0;
    std::ptrdiff_t mostChannels = 0;
};

}  // namespace qm
