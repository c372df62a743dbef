#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bench/idle_props.h"
#include "bench/rooms.h"
#include "platform/core/log.h"

namespace {

struct Case {
    const char* name;
    const char* description;
    int defaultCount;
    std::string (*run)(int count);  // returns the `key=value` pairs
    const char* countOption = "--count";
};

constexpr Case CASES[] = {
    {"idle-props", "A frame with sleeping props, beside a step of Bullet alone", 2000, qm::benchIdleProps},
    {"rooms", "A real server relaying the streams of rooms of six", 1200, qm::benchRooms, "--players"},
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs one benchmark; its last line is key=value pairs.", "quillmoss-bench");
    app.require_subcommand(1);
    std::optional<int> count;
    for (const Case& entry : CASES) {
        app.add_subcommand(entry.name, entry.description)
            ->callback([&count, &entry] { fmt::print("{}\n", entry.run(count.value_or(entry.defaultCount))); })
            ->add_option(entry.countOption, count, "How many")
            ->check(CLI::PositiveNumber);
    }
    try {
        CLI11_PARSE(app, argc, argv);
        return 0;
    } catch (const std::exception& problem) {
        qm::logError("{}", problem.what());
        return 1;
    }
}
