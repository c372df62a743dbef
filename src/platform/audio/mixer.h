#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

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
    /// Frees the channels that were given up and have fallen silent.
    void update(double realDelta);

    /// Mixes the next stretch of a `Capture` output: left and right samples in turn.
    std::vector<float> capture(double seconds);

private:
    struct Card;
    struct Ending {
        Channel channel;
        double secondsLeft;
    };

    explicit Mixer(const Card& opened);
    unsigned bufferOf(const std::filesystem::path& file);

    std::unique_ptr<Card> card;
    std::map<std::filesystem::path, unsigned> buffers;
    std::vector<Channel> channels;
    std::vector<Ending> endings;
};

}  // namespace qm
