#pragma once

#include <array>
#include <chrono>
#include <string_view>

namespace qm {

/// The parts of a frame, in their order.
enum class FramePhase {
    Input,
    Posted,
    Physics,
    Steps,
    Animation,
    Late,
    Layout,
    Gather,
    Paint,
    Present,
    Ending,
    Saving,
    Count
};

/// Where the time of the last frame went, phase by phase: what makes a rare frame slow does not show in an average.
/// A phase costs two reads of the clock.
class FramePhases {
public:
    using Seconds = std::array<double, std::size_t(FramePhase::Count)>;

    static std::string_view name(FramePhase phase);
    /// What the phases of this frame have taken so far.
    static const Seconds& current() { return spent; }
    /// Call as a frame begins.
    static void clear() { spent = {}; }

    /// Counts its own lifetime to a phase.
    class Timer {
    public:
        explicit Timer(FramePhase phase) : phase(phase) {}
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;
        ~Timer() { spent[std::size_t(phase)] += std::chrono::duration<double>(Clock::now() - start).count(); }

    private:
        using Clock = std::chrono::steady_clock;
        FramePhase phase;
        Clock::time_point start = Clock::now();
    };

private:
    static inline Seconds spent{};
};

}  // namespace qm
