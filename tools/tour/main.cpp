/*
 * Gathers the legs from all topics, reads the command line, and plays the chosen legs one after
 * another, each in a forked child. The options land in file-wide variables before the first fork,
 * so each child starts with its own copy of them, and the legs reach them through `launch`,
 * `applyLanguage`, `freeCameras` and `picture`. A leg reports back only through its exit status,
 * and the program returns 0 when no leg failed.
 */
#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "content/quality/quality_initializer.h"
#include "platform/core/log.h"
#include "platform/services/device.h"
#include "platform/widgets/localization.h"
#include "state/prefs_keys_main.h"
#include "tour/tour.h"

namespace qm::tour {
namespace {

std::filesystem::path outFolder;
std::pair<int, int> size{1280, 720};
int quality = 2;
std::string language = "English";
std::vector<std::array<float, 6>> cameras;

/// True when the leg ran to its end and the game logged no error.
bool playApart(const Leg& leg) {
    // Text still in the buffers would be copied into the child by the fork and come out twice.
    std::fflush(nullptr);
    if (const pid_t child = fork(); child != 0) {
        int status = 1;
        // A failed fork (-1) counts as a failed leg. The status is 0 only after a normal exit with
        // code 0, so a child killed by a signal fails too.
        return child > 0 && waitpid(child, &status, 0) == child && status == 0;
    }

    bool failed = false;
    setLogSink([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) fmt::print(stderr, "{}: {}\n", leg.name, line);
        // Warnings are printed but do not fail the leg; only an error does, and later lines cannot
        // undo it.
        failed |= level == LogLevel::Error;
    });
    try {
        leg.play();
    } catch (const std::exception& problem) {
        // Goes through the sink above, so an exception fails the leg just as an error logged by
        // the game does.
        logError("{}", problem.what());
    }
    std::fflush(nullptr);
    // The child must end here: if it returned, it would go on with the loop in `main` and play the
    // remaining legs itself. `_Exit` runs no destructors and flushes nothing, hence the flush
    // before it.
    std::_Exit(failed ? 1 : 0);
}

}  // namespace

Launch launch() {
    return {.pictures = true, .width = size.first, .height = size.second, .prepare = [] {
                PrefsKeysMain::setQuality(quality);
                QualityInitializer::applyQuality(quality);
                applyLanguage();
            }};
}

void applyLanguage() {
    device().language = language;
    // An unknown language ends the leg with an exception, which `playApart` logs and counts as a
    // failure.
    if (!localization().setLanguage(language)) throw std::runtime_error("there is no language " + language);
}

const std::vector<std::array<float, 6>>& freeCameras() {
    return cameras;
}

void picture(const Driver& game, std::string_view name) {
    const std::filesystem::path file = outFolder / fmt::format("{}.png", name);
    game.savePicture(file);
    fmt::print("{}\n", file.string());
}

}  // namespace qm::tour

int main(int argc, char** argv) {
    using namespace qm::tour;

    // Gathered before the command line is read, because `--only` is checked against their names.
    std::vector<Leg> legs;
    addScreenLegs(legs);
    addLevelLegs(legs);
    addHudLegs(legs);
    addOnlineLegs(legs);
    addReplayLegs(legs);

    std::vector<std::string> names;
    names.reserve(legs.size());
    for (const Leg& leg : legs) names.push_back(leg.name);

    std::vector<std::string> only;
    CLI::App options("Plays through every screen and level without a display, and saves pictures.", "quillmoss-tour");
    options.add_option("--out", outFolder, "The folder for the pictures")->required();
    options.add_option("--only", only, "Just these legs of the tour")->delimiter(',')->check(CLI::IsMember(names));
    options.add_option("--size", size, "The pictures' size, as WxH")->delimiter('x');
    options.add_option("--quality", quality, "The quality level")->check(CLI::Range(0, 2));
    options.add_option("--language", language, "The language, as named in text/languages.yaml");
    options.add_option("--camera", cameras, "In levels, only these views: from x,y,z at x,y,z")->delimiter(',');
    CLI11_PARSE(options, argc, argv);

    std::filesystem::create_directories(outFolder);
    int failures = 0;
    for (const Leg& leg : legs) {
        // Legs play in the order they were added, not the order asked for: `--only tutorial,hud`
        // still plays `hud` first.
        if (only.empty() || std::ranges::count(only, leg.name)) failures += !playApart(leg);
    }
    return failures == 0 ? 0 : 1;
}
