/*
 * Reads the command line into the engine's options, fills in the data folder if none was given,
 * and runs the game. Mistakes on the command line are answered by the parser, before the game is
 * created. Later exceptions are logged, shown in a box and turned into exit code 1.
 */
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "platform/core/log.h"
#include "platform/prefs/data_folder.h"
#include "platform/render/window.h"

namespace {

void readSize(const std::string& text, qm::WindowOptions& window) {
    constexpr int SMALLEST = 240;
    constexpr int LARGEST = 16384;
    char extra = 0;
    // Exactly two conversions must succeed. The trailing %c catches leftovers: "1280x720p"
    // converts three and is refused, and "1280" converts only one. Reading at most five digits
    // keeps each number within an int. The sizes are compared only after both have been read.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &window.width, &window.height, &extra) != 2 ||
        std::min(window.width, window.height) < SMALLEST || std::max(window.width, window.height) > LARGEST) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
}

// The parser keeps references to the fields of `options` and writes to them while parsing, so
// `options` must outlive it. What a field holds beforehand stays if its option is not given.
void describeOptions(CLI::App& parser, qm::EngineOptions& options) {
    parser.set_version_flag("--version", "Quillmoss " QUILLMOSS_VERSION);
    parser.add_option("--data-dir", options.dataFolder, "Where progress is kept (default: the XDG data folder)")
        ->type_name("DIR");
    parser.add_option("--server", options.network.server, "The server for accounts and online play")
        ->type_name("HOST[:PORT]");
    parser.add_option("--ca-file", options.network.caFile, "The certificate to trust that server by")
        ->check(CLI::ExistingFile);
    parser.add_flag("--offline", options.network.offline, "Use no network");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { readSize(text, options.window); }, "The window's size")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
}

/// A box shows each line of its text as it stands, however long: so each sentence, and the technical detail in
/// brackets, gets a line of its own.
std::string inShortLines(std::string text) {
    for (const std::string_view breakable : {". ", " ("}) {
        for (std::size_t at = 0; (at = text.find(breakable, at)) != std::string::npos; ++at) {
            // Replaces only the space within the match: ". " keeps its full stop and breaks after
            // it, while " (" breaks before the bracket. "Failed. Retry (code 5)" becomes three
            // lines.
            text[at + breakable.find(' ')] = '\n';
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    qm::EngineOptions options;
    options.window.drawing = true;
    options.sound = true;
    options.network.offline = false;
    options.seed = std::random_device()();

    CLI::App parser("Quillmoss: a dog runs wild through a small town.", "quillmoss");
    describeOptions(parser, options);
    // On a parse error, and also for --help and --version, this macro returns from main with the
    // parser's exit code. Nothing below it runs then.
    CLI11_PARSE(parser, argc, argv);

    try {
        // Done inside the try block, so that a failure to find the default folder reaches the
        // player as a message too.
        if (options.dataFolder.empty()) options.dataFolder = qm::DataFolder::defaultPath();
        // The Game is a temporary that ends with this statement. If run() throws, it is destroyed
        // during unwinding, so the engine is already gone when the box below is shown.
        qm::Game(options).run();
        return 0;
    } catch (const std::exception& problem) {
        qm::logError("{}", problem.what());
        qm::showFatalProblem(inShortLines(problem.what()));
        return 1;
    }
}
