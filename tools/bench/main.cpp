#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bench/accounts.h"
#include "bench/game_cases.h"
#include "bench/idle_props.h"
#include "bench/recorder.h"
#include "bench/rooms.h"
#include "bench/siege.h"
#include "platform/core/log.h"

int main(int argc, char** argv) {
    using namespace qm;

    CLI::App app("Runs one benchmark; its last line is key=value pairs.", "quillmoss-bench");
    app.require_subcommand(1);
    const auto addCase = [&app](const char* name, const char* description, std::function<std::string()> run) {
        return app.add_subcommand(name, description)->callback([run = std::move(run)] { fmt::print("{}\n", run()); });
    };

    std::string level = "House_0_0";
    std::uint64_t seed = 1;
    int quality = 0;
    std::string frameLog;
    int count = 2000;
    int players = 1200;
    int roomServers = 1;
    int clients = 64;
    int servers = 1;
    std::string database = "sqlite";
    int serverCores = 0;
    SiegeOptions siege;
    CLI::App* frame = addCase("frame", "15 s of a challenge on autopilot, drawn at 1280x720",
                              [&] { return benchFrame(level, quality, frameLog); });
    CLI::App* simulate =
        addCase("simulate", "A whole challenge without drawing", [&] { return benchSimulate(level, seed); });
    addCase("start", "The time to the menu, and to load the slowest level", benchStart);
    addCase("recorder", "The replay recorder over five and a half minutes of play", [&] {
        return benchRecorder(level);
    })->add_option("--level", level);
    CLI::App* idleProps = addCase("idle-props", "A frame with sleeping props, beside a step of Bullet alone",
                                  [&] { return benchIdleProps(count); });
    CLI::App* accounts = addCase("accounts", "A real server on this machine, reading and saving over TLS",
                                 [&] { return benchAccounts(clients, servers, database, serverCores); });
    CLI::App* rooms = addCase("rooms", "A real server relaying the streams of rooms of six",
                              [&] { return benchRooms(players, roomServers); });
    CLI::App* siegeCase =
        addCase("siege", "A real server with honest players, while attackers run one attack after another",
                [&] { return benchSiege(siege); });

    for (CLI::App* inLevel : {frame, simulate}) inLevel->add_option("--level", level, "Such as House_0_0");
    frame->add_option("--quality", quality, "The quality level")->check(CLI::Range(0, 2));
    simulate->add_option("--seed", seed, "Another game, for a figure averaged over a few")->capture_default_str();
    frame->add_option("--frame-log", frameLog, "A CSV file of each frame's time, phase by phase");
    idleProps->add_option("--count", count, "How many")->check(CLI::PositiveNumber);
    rooms->add_option("--players", players, "How many, in all")->check(CLI::PositiveNumber);
    rooms->add_option("--servers", roomServers, "Rooms servers of their own, which share the players")
        ->check(CLI::Range(1, 5));
    accounts->add_option("--clients", clients, "How many")->check(CLI::PositiveNumber);
    accounts->add_option("--servers", servers, "How many, on one database")->check(CLI::Range(1, 8));
    accounts->add_option("--database", database, "sqlite, postgresql or a URL")->capture_default_str();
    accounts->add_option("--server-cores", serverCores, "Cores of its own for each server, as if each had a machine")
        ->check(CLI::PositiveNumber);
    siegeCase->add_option("--seconds", siege.seconds, "For all the attacks together")->capture_default_str();
    siegeCase->add_option("--players", siege.players, "Honest players in rooms of six")->capture_default_str();
    siegeCase->add_option("--server", siege.server, "The server program, such as a sanitized build")
        ->check(CLI::ExistingFile);
    siegeCase
        ->add_option("--memory-cap-mb", siege.memoryCapMegabytes,
                     "The attack on memory lets go once the server holds this much")
        ->capture_default_str();
    siegeCase->add_option("--only", siege.only, "Only these attacks, by the names in their lines, separated by commas");

    try {
        CLI11_PARSE(app, argc, argv);
        return 0;
    } catch (const std::exception& problem) {
        logError("{}", problem.what());
        return 1;
    }
}
