/*
 * Runs the CMake script check_includes.cmake over small source trees and checks both whether it
 * passes and what it says. Each case describes a tree as a map from file to include; check()
 * writes that tree into a temporary folder, runs the script on it in a child process and returns
 * the outcome. Two of the tests also read the repository's own docs/architecture.md, so a change
 * to that page can fail them as well as a change to the script.
 */
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/files.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::Not;

// The defaults also stand for a command that could not be started: not passed, and nothing said.
struct Verdict {
    bool passed = false;
    std::string said;
};

/// What the include check says of a tree that holds only these files, each with the one header that it includes, or
/// with the one line that it is given whole, and this architecture page, if any.
Verdict check(const std::map<std::string, std::string>& includes, const std::string& architecture = {}) {
    const TemporaryFolder tree;
    if (!architecture.empty()) {
        std::filesystem::create_directories(tree.path() / "docs");
        // The stream is a temporary, closed at the end of the statement, so the page is written
        // out before the script reads it.
        std::ofstream(tree.path() / "docs/architecture.md") << architecture;
    }
    for (const auto& [file, header] : includes) {
        const std::filesystem::path path = tree.path() / "src" / file;
        std::filesystem::create_directories(path.parent_path());
        // A '#' marks a line to copy as it is: "flow/levels.h" becomes #include "flow/levels.h",
        // while "#include <flow/levels.h>" is written unchanged, which lets a test choose brackets
        // and spacing.
        const bool whole = header.find('#') != std::string::npos;
        std::ofstream(path) << "#pragma once\n\n" << (whole ? header : fmt::format("#include \"{}\"", header)) << "\n";
    }
    // CMake needs -D before -P for the script to see the variable. The quotes keep a path with
    // spaces in one argument, and 2>&1 brings in the error stream, where CMake writes its failures
    // and which popen() alone would not capture.
    const std::string command = fmt::format("'{}' -DSRC='{}' -P '{}/cmake/check_includes.cmake' 2>&1", CMAKE_PROGRAM,
                                            (tree.path() / "src").string(), QUILLMOSS_SOURCE);
    FILE* output = popen(command.c_str(), "r");
    Verdict verdict;
    // A line longer than the buffer arrives in pieces, which the appending joins again.
    for (char part[4096]; output && std::fgets(part, sizeof part, output);) verdict.said += part;
    // pclose() waits for the script to end, so the tree is still there while it runs, and gives 0
    // only for exit code 0.
    verdict.passed = output && pclose(output) == 0;
    // CMake wraps its messages: read them as one line each.
    verdict.said = std::regex_replace(verdict.said, std::regex("\\s+"), " ");
    return verdict;
}

// None of the headers named here exists in the trees, so the check has to judge an include by its
// path alone.
TEST(IncludeOrder, StateIncludesOnlyThePlatform) {
    EXPECT_TRUE(check({{"state/keys.cpp", "platform/core/log.h"}, {"state/keys.h", "state/stored_key.h"}}).passed);

    for (const auto& [file, header, arrow] : {std::tuple{"state/keys.cpp", "economy/stuff.h", "state -> economy"},
                                              {"state/keys.h", "backend/cloud.h", "state -> backend"},
                                              {"state/deep/seed.cpp", "flow/levels.h", "state -> flow"},
                                              {"state/keys.cpp", "app/game.h", "state -> app"}}) {
        const Verdict verdict = check({{file, header}});
        EXPECT_FALSE(verdict.passed) << file;
        EXPECT_THAT(verdict.said, HasSubstr(fmt::format("src/{} must not include {}", file, header)));
        EXPECT_THAT(verdict.said, HasSubstr(fmt::format("the arrow {} breaks", arrow)));
    }
}

// The compiler finds a header by any of these, so the check has to as well.
TEST(IncludeOrder, ReadsEveryFormOfAnIncludeThatCompiles) {
    // Paths have to be resolved before folders are compared: from src/state/deep,
    // ../../flow/levels.h is src/flow/levels.h, and state/../economy/stuff.h is economy/stuff.h.
    // The last case also expects the arrow to start at platform/render, not at platform.
    for (const auto& [file, line, arrow] : {
             std::tuple{"state/keys.cpp", "#include <flow/levels.h>", "state -> flow"},
             {"state/deep/seed.cpp", "#include \"../../flow/levels.h\"", "state -> flow"},
             {"state/keys.cpp", "#include \"state/../economy/stuff.h\"", "state -> economy"},
             {"state/keys.cpp", "  #  include\t\"backend/cloud.h\"", "state -> backend"},
             {"state/keys.cpp", "#include\"flow/levels.h\"", "state -> flow"},
             {"platform/render/mesh.cpp", "#include <world/props/tether.h>", "platform/render -> world"},
         }) {
        const Verdict verdict = check({{file, line}});
        EXPECT_FALSE(verdict.passed) << line;
        EXPECT_THAT(verdict.said, HasSubstr(fmt::format("the arrow {} breaks", arrow))) << line;
    }

    // A name in quotes is looked for beside the file first.
    const Verdict beside = check({{"state/keys.cpp", "stored_key.h"}, {"state/stored_key.h", "platform/core/log.h"}});
    EXPECT_TRUE(beside.passed) << beside.said;

    for (const char* line : {"#include <character/dog.h>", "#include \"../../character/dog.h\""}) {
        const Verdict pair = check({{"character/dog.cpp", "content/pack.h"}, {"content/packs/pack.cpp", line}});
        EXPECT_FALSE(pair.passed) << line;
        EXPECT_THAT(pair.said, HasSubstr("character/ and content/ now include each other")) << line;
    }
}

// The include is the same throughout; only the folder of the including file decides.
TEST(IncludeOrder, KeepsJsonToTheFoldersOfTheWireData) {
    EXPECT_TRUE(check({{"backend/cloud_save/cloud_document.h", "#include <nlohmann/json.hpp>"},
                       {"platform/cloud/wire/json.h", "#include <nlohmann/json.hpp>"},
                       {"economy/daily_bonus/bonus.cpp", "#include <nlohmann/json.hpp>"}})
                    .passed);
    for (const char* file : {"world/props/ball.cpp", "state/keys.h"}) {
        const Verdict verdict = check({{file, "#include <nlohmann/json.hpp>"}});
        EXPECT_FALSE(verdict.passed) << file;
        EXPECT_THAT(verdict.said, HasSubstr(fmt::format("src/{}: #include <nlohmann/json.hpp> belongs in", file)));
    }
}

TEST(IncludeOrder, ANewTwoWayPairFailsWithBothArrowsAndAListedOneDoesNot) {
    const Verdict fresh = check({{"character/dog.cpp", "content/pack.h"}, {"content/pack.cpp", "character/dog.h"}});
    EXPECT_FALSE(fresh.passed);
    EXPECT_THAT(fresh.said, HasSubstr("character/ and content/ now include each other"));
    EXPECT_THAT(fresh.said, HasSubstr("character -> content (src/character/dog.cpp includes content/pack.h) and "
                                      "content -> character (src/content/pack.cpp includes character/dog.h), neither "
                                      "of which docs/architecture.md draws"));

    // The arrow that the page draws is the order, whichever of the two comes first by name.
    const std::string page = readFile(std::filesystem::path(QUILLMOSS_SOURCE) / "docs/architecture.md").value_or("");
    // The arrow at fault starts at character, which sorts before gui; in the next case it starts
    // at world, which sorts after analytics.
    const Verdict gui = check({{"gui/hud.cpp", "character/dog.h"}, {"character/dog.cpp", "gui/hud.h"}}, page);
    EXPECT_THAT(gui.said, HasSubstr("the arrow character -> gui (src/character/dog.cpp includes gui/hud.h) breaks the "
                                    "order, which has gui -> character (src/gui/hud.cpp includes character/dog.h)"));
    // The & groups two sources in one line, so the script has to read analytics -> world out of
    // it.
    const Verdict world = check({{"world/ball.cpp", "analytics/report.h"}, {"analytics/report.cpp", "world/ball.h"}},
                                "```mermaid\n    analytics & backend --> world\n```\n");
    EXPECT_THAT(world.said, HasSubstr("the arrow world -> analytics (src/world/ball.cpp includes analytics/report.h) "
                                      "breaks the order, which has analytics -> world"));

    EXPECT_TRUE(check({{"character/dog.cpp", "content/pack.h"}, {"content/pack.cpp", "state/keys.h"}}).passed);
    const Verdict listed = check({{"flow/level.cpp", "gui/hud.h"}, {"gui/hud.cpp", "flow/level.h"}});
    EXPECT_TRUE(listed.passed) << listed.said;
    EXPECT_THAT(listed.said, Not(HasSubstr("now include each other")));
}

TEST(IncludeOrder, TheArchitecturePageNamesTheListedPairsAndNoOthers) {
    // A page that cannot be read becomes an empty string, for which check() writes no page; the
    // ASSERT_NE below then stops the test.
    const std::string page = readFile(std::filesystem::path(QUILLMOSS_SOURCE) / "docs/architecture.md").value_or("");
    EXPECT_TRUE(check({{"state/keys.h", "platform/core/log.h"}}, page).passed);

    const Verdict extra =
        check({{"state/keys.h", "platform/core/log.h"}}, page + "\n| `character` and `content` | |\n");
    EXPECT_FALSE(extra.passed);
    EXPECT_THAT(extra.said, HasSubstr("docs/architecture.md names the two-way pair character and content"));

    // Dropping the backticks is enough: the row stays, but no longer names the pair for the
    // script.
    const std::string row = "| `flow` and `gui` |";
    std::string lacking = page;
    // Without this, replace() would throw on npos.
    ASSERT_NE(lacking.find(row), std::string::npos);
    lacking.replace(lacking.find(row), row.size(), "| flow and gui |");
    EXPECT_THAT(check({{"state/keys.h", "platform/core/log.h"}}, lacking).said,
                HasSubstr("docs/architecture.md does not name the two-way pair flow and gui"));
}

}  // namespace
}  // namespace qm
