#include <cstdio>
#include <fstream>
#include <map>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Verdict {
    bool passed = false;
    std::string said;
};

/// What the include check says of a tree that holds only these files, each with the one header that it includes.
Verdict check(const std::map<std::string, std::string>& includes) {
    const TemporaryFolder tree;
    for (const auto& [file, header] : includes) {
        const std::filesystem::path path = tree.path() / "src" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << fmt::format("#pragma once\n\n#include \"{}\"\n", header);
    }
    const std::string command = fmt::format("'{}' -DSRC='{}' -P '{}/cmake/check_includes.cmake' 2>&1", CMAKE_PROGRAM,
                                            (tree.path() / "src").string(), QUILLMOSS_SOURCE);
    FILE* output = popen(command.c_str(), "r");
    Verdict verdict;
    for (char part[4096]; output && std::fgets(part, sizeof part, output);) verdict.said += part;
    verdict.passed = output && pclose(output) == 0;
    // CMake wraps its messages: read them as one line each.
    verdict.said = std::regex_replace(verdict.said, std::regex("\\s+"), " ");
    return verdict;
}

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

TEST(IncludeOrder, ANewTwoWayPairFailsWithBothArrowsAndAListedOneDoesNot) {
    const Verdict fresh = check({{"character/dog.cpp", "content/pack.h"}, {"content/pack.cpp", "character/dog.h"}});
    EXPECT_FALSE(fresh.passed);
    EXPECT_THAT(fresh.said, HasSubstr("character/ and content/ now include each other"));
    EXPECT_THAT(fresh.said,
                HasSubstr("the arrow content -> character (src/content/pack.cpp includes character/dog.h)"));
    EXPECT_THAT(fresh.said, HasSubstr("character -> content (src/character/dog.cpp includes content/pack.h)"));

    EXPECT_TRUE(check({{"character/dog.cpp", "content/pack.h"}, {"content/pack.cpp", "state/keys.h"}}).passed);
    const Verdict listed = check({{"flow/level.cpp", "gui/hud.h"}, {"gui/hud.cpp", "flow/level.h"}});
    EXPECT_TRUE(listed.passed) << listed.said;
    EXPECT_THAT(listed.said, Not(HasSubstr("now include each other")));
}

}  // namespace
}  // namespace qm
