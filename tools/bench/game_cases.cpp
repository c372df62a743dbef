#include "bench/game_cases.h"

#include <bit>
#include <numeric>
#include <type_traits>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/quality/quality_initializer.h"
#include "flow/game_state.h"
#include "flow/levels/levels.h"
#include "flow/scoring/point_controller.h"
#include "platform/core/files.h"
#include "platform/core/frame_phases.h"
#include "platform/core/log.h"
#include "platform/physics/body.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "state/prefs_keys_main.h"
#include "support/autopilot/autopilot.h"
#include "support/shipped_levels.h"

namespace qm {
namespace {

constexpr double DRAWN_SECONDS = 15;

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

/// Runs a frame that covers `realSeconds`, and returns how long it took. The autopilot's thinking is no part of that.
/// Never inlined, so that a profiler can count the measured frames alone (callgrind's `--toggle-collect=*timeFrame*`).
[[gnu::noinline]] double timeFrame(Playthrough& game, double realSeconds) {
    const Stopwatch watch;
    game.runFrame(realSeconds);
    return watch.seconds();
}

/// By default the processor time of all threads, which unlike the wall clock hardly depends on what else the machine
/// is doing.
double clockSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double peakMemoryInMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Takes a measure in a process of its own, where nothing has been loaded yet.
template <class Measure>
auto measureApart(const Measure& measure) {
    using Result = decltype(measure());
    static_assert(std::is_trivially_copyable_v<Result>);
    int ends[2];
    std::fflush(nullptr);
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) throw std::runtime_error("cannot start a process");
    Result result{};
    if (child == 0) {
        try {
            result = measure();
            std::_Exit(write(ends[1], &result, sizeof result) != sizeof result);
        } catch (const std::exception& problem) {
            logError("{}", problem.what());
            std::_Exit(1);
        }
    }
    close(ends[1]);
    const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!answered) throw std::runtime_error("a measurement failed");
    return result;
}

/// Runs frames by the wall clock until the scene has been drawn once.
void runUntilShown(Playthrough& game, const std::string& scene) {
    const Stopwatch watch;
    double took = 0;
    while (runtime().sceneName() != scene) {
        if (watch.seconds() > 30) throw std::runtime_error("the scene " + scene + " does not come");
        took = timeFrame(game, took);
    }
    game.runFrame(took);
}

double secondsToMenu() {
    const Stopwatch watch;
    Playthrough game({.drawEveryFrame = true});
    runUntilShown(game, "MainMenu");
    return watch.seconds();
}

struct LevelLoad {
    double seconds = 0;
    /// Of them, those from the level's first picture until it begins: the frames of the wait that its data sets.
    double inAuthoredDelay = 0;
};

LevelLoad secondsToLoad(const ShippedLevel& level) {
    Playthrough game({.drawEveryFrame = true});
    runUntilShown(game, "MainMenu");
    PrefsKeysMain::setFirstLaunch(false);
    PrefsKeys::setTimeToUpgradeShown(true);
    const Stopwatch watch;
    Levels::Instance()->loadLevel(Levels::Instance()->getLevelByString(level.name).value(), false, false);
    runUntilShown(game, level.scene);
    const double shown = watch.seconds();
    // The authored delay goes by in a few long frames, so that only the work in it and after it counts.
    while (!GameState::Instance()->initializedScene) {
        if (watch.seconds() > 30) throw std::runtime_error("the level " + level.name + " does not begin");
        game.runFrame(0.25);
    }
    game.runFrame(Driver::FRAME);
    return {watch.seconds(), watch.seconds() - shown};
}

/// One line a frame: when it began by the monotonic clock, which a profiler can record too, in seconds; its time and
/// that of each phase, in milliseconds; and what it drew.
void writeFrameLog(const std::filesystem::path& file, std::span<const double> starts, std::span<const double> times,
                   std::span<const FramePhases::Seconds> phases, std::span<const DrawStats> stats) {
    std::string text = "frame,start_s,ms,draws,triangles,mesh_uploads,texture_uploads";
    for (int phase = 0; phase < int(FramePhase::Count); ++phase) {
        text += fmt::format(",{}", FramePhases::name(FramePhase(phase)));
    }
    for (std::size_t frame = 0; frame < times.size(); ++frame) {
        const DrawStats& drawn = stats[frame];
        text += fmt::format("\n{},{:.6f},{:.3f},{},{},{},{}", frame, starts[frame], times[frame] * 1000, drawn.draws,
                            drawn.triangles, drawn.meshUploads, drawn.textureUploads);
        for (const double seconds : phases[frame]) text += fmt::format(",{:.3f}", seconds * 1000);
    }
    if (!writeFile(file, text + "\n")) throw std::runtime_error("cannot write " + file.string());
}

/// What the slowest frames, those that make the 99th percentile, spend more time on than a frame does on average.
void printSlowestPhases(std::span<const double> times, std::span<const FramePhases::Seconds> phases) {
    std::vector<std::size_t> order(times.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, std::greater{}, [&](std::size_t frame) { return times[frame]; });
    const std::size_t slowest = std::max<std::size_t>(1, times.size() / 100);

    FramePhases::Seconds all{}, slow{};
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        for (std::size_t phase = 0; phase < all.size(); ++phase) {
            all[phase] += phases[order[rank]][phase] / double(times.size());
            if (rank < slowest) slow[phase] += phases[order[rank]][phase] / double(slowest);
        }
    }
    fmt::print("Milliseconds a phase, in a frame and in the slowest 1 %:");
    for (std::size_t phase = 0; phase < all.size(); ++phase) {
        fmt::print(" {} {:.2f}/{:.2f}", FramePhases::name(FramePhase(phase)), all[phase] * 1000, slow[phase] * 1000);
    }
    fmt::print("\n");
}

/// The points and a digest of every body's place, which tell whether a change left the game as it was.
std::string endState() {
    std::uint64_t digest = 14695981039346656037ULL;
    for (const Ref<Body>& body : Object::findAll<Body>()) {
        const Vec3 at = body->position();
        for (const float coordinate : {at.x, at.y, at.z}) {
            digest = (digest ^ std::bit_cast<std::uint32_t>(coordinate)) * 1099511628211ULL;
        }
    }
    return fmt::format("points {} bodies {:016x}", PointController::Instance()->Points(), digest);
}

}  // namespace

std::string benchFrame(const std::string& level, int quality, const std::filesystem::path& frameLog) {
    Launch launch{.drawEveryFrame = true};
    launch.prepare = [quality] {
        PrefsKeysMain::setQuality(quality);
        QualityInitializer::applyQuality(quality);
        graphics().drawsEveryFrame = false;
    };
    Playthrough game = Playthrough::inChallenge(level, launch);
    Autopilot pilot(game);
    // A player has seen the level's opening by now, with its uploads and shader builds.
    graphics().drawsEveryFrame = true;
    game.frames(10);

    std::vector<double> starts, times;
    std::vector<FramePhases::Seconds> phases;
    std::vector<DrawStats> stats;
    const Stopwatch whole;
    const double allBefore = clockSeconds(), mainBefore = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): frames take what they take; game time is the measure
    for (double played = 0, took = Driver::FRAME; played < DRAWN_SECONDS; played += took) {
        pilot.steer();
        starts.push_back(clockSeconds(CLOCK_MONOTONIC));
        took = times.emplace_back(timeFrame(game, took));
        phases.push_back(FramePhases::current());
        stats.push_back(graphics().stats());
    }
    const double frames = static_cast<double>(times.size());
    // With the autopilot's time, during which the renderer works on.
    const double total = whole.seconds();
    if (!frameLog.empty()) writeFrameLog(frameLog, starts, times, phases, stats);
    double draws = 0, triangles = 0;
    for (const DrawStats& drawn : stats) {
        draws += drawn.draws;
        triangles += drawn.triangles;
    }
    printSlowestPhases(times, phases);
    std::ranges::sort(times);
    fmt::print("Processor time a frame: {:.1f} ms, {:.1f} of it on the main thread\n",
               (clockSeconds() - allBefore) * 1000 / frames,
               (clockSeconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore) * 1000 / frames);
    return fmt::format("fps={:.1f} p99_ms={:.1f} draws={:.0f} triangles={:.0f} rss_mb={:.0f}", frames / total,
                       times[times.size() * 99 / 100] * 1000, draws / frames, triangles / frames, peakMemoryInMib());
}

std::string benchSimulate(const std::string& level, std::uint64_t seed) {
    Playthrough game = Playthrough::inChallenge(level, {.seed = seed});
    Autopilot pilot(game);
    double played = 0, took = 0, computed = 0;
    std::vector<double> times;
    std::vector<FramePhases::Seconds> phases;
    for (; !GameState::Instance()->timeChallengeFinished; played += Driver::FRAME) {
        if (played > 300) throw std::runtime_error("the challenge does not end");
        pilot.steer();
        const double before = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
        took += times.emplace_back(timeFrame(game, Driver::FRAME));
        computed += clockSeconds(CLOCK_THREAD_CPUTIME_ID) - before;
        phases.push_back(FramePhases::current());
    }
    printSlowestPhases(times, phases);
    fmt::print("Played to: {}\n", endState());
    fmt::print("By processor time: {:.1f}\n", played / computed);
    return fmt::format("speed={:.1f}", played / took);
}

std::string benchStart() {
    const double menu = measureApart(secondsToMenu);
    double slowest = 0;
    for (const ShippedLevel& level : shippedLevels()) {
        const LevelLoad load = measureApart([&] { return secondsToLoad(level); });
        fmt::print("{:<14} {:4.0f} ms, {:3.0f} of them in its authored delay\n", level.name, load.seconds * 1000,
                   load.inAuthoredDelay * 1000);
        slowest = std::max(slowest, load.seconds);
    }
    return fmt::format("menu_ms={:.0f} level_ms={:.0f}", menu * 1000, slowest * 1000);
}

}  // namespace qm
