#include "bake/walkthrough.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "platform/core/files.h"

namespace qm {
namespace {

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::size_t indentOf(std::string_view line) {
    return std::min(line.find_first_not_of(' '), line.size());
}

bool isFence(std::string_view line) {
    return line.substr(indentOf(line)).starts_with("```");
}

/// The file that a block's first line names, as `# FILE` or `// FILE, after LINE`.
std::string fileComment(std::string_view line) {
    for (const std::string_view mark : {"# ", "// "}) {
        if (line.starts_with(mark) && line.find('/', mark.size()) != std::string_view::npos) {
            return std::string(line.substr(mark.size()));
        }
    }
    return {};
}

/// The commands in a line's `code spans` that the tree's programs run.
void readCommands(std::string_view line, std::vector<std::string>& commands) {
    for (std::size_t open = line.find('`'); open != std::string_view::npos;) {
        const std::size_t close = line.find('`', open + 1);
        if (close == std::string_view::npos) return;
        const std::string_view span = line.substr(open + 1, close - open - 1);
        if (span.starts_with("quillmoss-") || span.starts_with("build/release/bin/")) commands.emplace_back(span);
        open = line.find('`', close + 1);
    }
}

/// Reads the block that opens at `lines[at]`, and returns the index of its closing fence.
std::size_t readBlock(const std::vector<std::string_view>& lines, std::size_t at, Walks& walks) {
    const std::size_t indent = indentOf(lines[at]);
    WalkBlock block;
    block.line = int(at) + 1;
    std::size_t next = at + 1;
    for (; next < lines.size() && !isFence(lines[next]); ++next) {
        const std::string_view line = lines[next].substr(std::min(indent, indentOf(lines[next])));
        if (next == at + 1) {
            const std::string file = fileComment(line);
            if (file.empty()) throw std::runtime_error(fmt::format("line {}: a block that names no file", block.line));
            const std::size_t comma = file.find(", after ");
            block.file = file.substr(0, comma);
            if (comma != std::string::npos) block.after = file.substr(comma + std::string_view(", after ").size());
            continue;
        }
        block.text.append(line).push_back('\n');
    }
    walks.blocks.push_back(std::move(block));
    return next;
}

/// The step that failed, the blocks of the page whose files the output names, and the end of that output.
WalkResult failed(std::string step, const std::filesystem::path& log, const Walks& walks) {
    const std::string printed = readFile(log).value_or("");
    for (const WalkBlock& block : walks.blocks) {
        if (printed.find(block.file) != std::string::npos) {
            step +=
                fmt::format("\n  it names {}, which the block at line {} of the page writes", block.file, block.line);
        }
    }
    std::vector<std::string_view> lines = linesOf(printed);
    if (lines.size() > 30) lines.erase(lines.begin(), lines.end() - 30);
    for (const std::string_view line : lines) step.append("\n  ").append(line);
    return {.passed = false, .failure = std::move(step)};
}

bool ranSomeTest(const std::string& printed) {
    return printed.find("[  PASSED  ] ") != std::string::npos &&
           printed.find("[  PASSED  ] 0 tests") == std::string::npos;
}

/// The target that builds the precompiled header which the others reuse.
constexpr std::string_view COMMON_HEADER_TARGET = "qm_core";

/// The compiler cache notes what a file holds by its inode, but only once the file is two seconds old. Until then,
/// each compile that finds its object in the cache reads and hashes the whole precompiled header again, some 100 MB,
/// and a copy of the tree sets off about seventy of them in its first seconds. So the walk waits until the header
/// that it has just made is that old.
void letTheCacheTrust(const std::filesystem::path& build) {
    constexpr auto TRUSTED_AFTER = std::chrono::milliseconds(2500);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(build / "src", ignored)) {
        if (entry.path().extension() != ".gch") continue;
        const auto age = std::filesystem::file_time_type::clock::now() - entry.last_write_time(ignored);
        if (age < TRUSTED_AFTER) std::this_thread::sleep_for(TRUSTED_AFTER - age);
    }
}

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

Walks readWalks(std::string_view page, const std::vector<std::string_view>& sections) {
    const std::vector<std::string_view> lines = linesOf(page);
    Walks walks;
    for (const std::string_view section : sections) {
        const std::string heading = fmt::format("## {}", section);
        const auto start = std::ranges::find(lines, std::string_view(heading));
        if (start == lines.end()) throw std::runtime_error(fmt::format("the page has no section '{}'", section));
        for (std::size_t at = start - lines.begin() + 1; at < lines.size() && !lines[at].starts_with("## "); ++at) {
            if (isFence(lines[at]))
                at = readBlock(lines, at, walks);
            else
                readCommands(lines[at], walks.commands);
        }
    }
    return walks;
}

void applyBlock(const std::filesystem::path& tree, const WalkBlock& block) {
    const std::filesystem::path file = tree / block.file;
    std::string text = readFile(file).value_or("");
    if (!text.empty() && !text.ends_with('\n')) text.push_back('\n');
    if (block.after.empty()) {
        text += block.text;
    } else {
        const std::size_t found = text.find(block.after);
        if (found == std::string::npos) {
            throw std::runtime_error(
                fmt::format("line {}: {} has no line with '{}'", block.line, block.file, block.after));
        }
        const std::size_t end = text.find('\n', found);
        text.insert(end + 1, block.text);
    }
    if (!writeFile(file, text)) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

void copyTree(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name == "build" || name.starts_with('.')) continue;
        std::filesystem::copy(entry.path(), to / name, std::filesystem::copy_options::recursive);
    }
}

WalkResult buildAndRun(const std::filesystem::path& tree, const Walks& walks, const std::string& cmake) {
    const std::filesystem::path log = tree / "walk.log";
    // The compiler cache keys on paths below this folder as relative ones, so the copy finds the tree's own objects.
    const std::string inTree = fmt::format("cd {} && export CCACHE_BASEDIR=\"$PWD\" && ", quoted(tree));
    const auto run = [&](int seconds, const std::string& command) {
        return std::system(fmt::format("{}timeout {} {} > {} 2>&1", inTree, seconds, command, quoted(log)).c_str()) ==
               0;
    };

    std::string targets = "baked_assets";
    std::vector<std::string> commands;
    for (const std::string& command : walks.commands) {
        std::string program = command.starts_with("quillmoss-") ? "build/release/bin/" + command : command;
        const std::string name = program.substr(18, program.find(' ') - 18);
        if (targets.find(" " + name) == std::string::npos) targets += " " + name;
        commands.push_back(std::move(program));
    }

    if (!run(60, fmt::format("'{}' --preset release", cmake)))
        return failed("configuring the tree failed:", log, walks);
    // The common header first, which every other object includes precompiled: see `letTheCacheTrust`.
    if (!run(360, fmt::format("nice '{}' --build --preset release -j 8 --target {}", cmake, COMMON_HEADER_TARGET))) {
        return failed("building the common header failed:", log, walks);
    }
    letTheCacheTrust(tree / "build/release");
    if (!run(360, fmt::format("nice '{}' --build --preset release -j 8 --target {}", cmake, targets))) {
        return failed("building and baking the tree failed:", log, walks);
    }
    for (const std::string& command : commands) {
        if (!run(60, command)) return failed(fmt::format("`{}` failed:", command), log, walks);
        // A filter that matches no test passes too.
        if (command.find("/tests_") != std::string::npos && !ranSomeTest(readFile(log).value_or(""))) {
            return failed(fmt::format("`{}` ran no test:", command), log, walks);
        }
    }
    return {.passed = true, .failure = {}};
}

}  // namespace qm
