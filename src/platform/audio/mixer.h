#pragma once

#include <filesystem>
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
    struct Card;
    struct Ending {
        Channel channel;
        double secondsLeft;
    };
    /// A long sound, decoded an eighth of a second at a time into the buffers that are queued on its channel.
    struct Stream {
        std::shared_ptr<const WaveFile> wave;
        bool loop = false;
        std::size_t nextBlock = 0;
        std::vector<unsigned> buffers;
    };

    /// What a channel was last told. Telling the sound card again, or asking it, may wait for it to finish mixing.
    struct Applied {
        bool mono = false;
        std::optional<Levels> levels;
    };

    explicit Mixer(const Card& opened);
    /// The buffer of a short sound, or 0 for a long one, whose file is then in `longSounds`.
    unsigned bufferOf(const std::filesystem::path& file);
    Channel startStream(const std::shared_ptr<const WaveFile>& wave, bool loop);
    /// Decodes the next stretch of the stream into `buffer`; false at the end.
    bool fill(Stream& stream, unsigned buffer);
    /// Refills the buffers that have been played, and restarts a channel that ran dry during a long frame.
    void feedStreams();
    void drop(Channel channel);

    std::unique_ptr<Card> card;
    std::map<std::filesystem::path, unsigned> buffers;
    std::map<std::filesystem::path, std::shared_ptr<const WaveFile>> longSounds;
    std::map<Channel, Stream> streams;
    std::map<Channel, Applied> applied;
    bool isPaused = false;
    std::vector<Channel> channels;
    std::vector<Ending> endings;
    double sinceChecked = 0;
};

}  // namespace qm
