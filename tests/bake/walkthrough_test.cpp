#include "bake/walkthrough.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

const std::string PAGE = R"(# Making things

## Add a thing

1. Write it, and look at it with `quillmoss-bake --sheet thing --out sheet.png`.

   ```yaml
   # assets/things.yaml
   thing: box 1 red
   ```
2. Name it, after the others.

   ```yaml
   # assets/names.yaml, after first:
     second: Second
   ```

## Add a language

   ```yaml
   # assets/elsewhere.yaml
   never: applied
   ```
)";

TEST(Walkthrough, TakesTheBlocksAndCommandsOfTheNamedSectionsOnly) {
    const Walks walks = readWalks(PAGE, {"Add a thing"});
    ASSERT_EQ(walks.blocks.size(), 2);
    EXPECT_EQ(walks.blocks[0].file, "assets/things.yaml");
    EXPECT_EQ(walks.blocks[0].after, "");
    EXPECT_EQ(walks.blocks[0].text, "thing: box 1 red\n");
    EXPECT_EQ(walks.blocks[0].line, 7);
    EXPECT_EQ(walks.blocks[1].after, "first:");
    EXPECT_EQ(walks.blocks[1].text, "  second: Second\n");
    EXPECT_EQ(walks.commands, std::vector<std::string>{"quillmoss-bake --sheet thing --out sheet.png"});
    EXPECT_THROW(readWalks(PAGE, {"Add a thing", "Add a dog"}), std::runtime_error);
}

TEST(Walkthrough, AppendsInsertsOrCreatesAndFailsWhereTheNamedLineIsMissing) {
    TemporaryFolder tree;
    ASSERT_TRUE(writeFile(tree.path() / "assets/names.yaml", "list:\n  first: First\n  third: Third"));
    ASSERT_TRUE(writeFile(tree.path() / "assets/things.yaml", "ball: ball 1 red\n"));
    const Walks walks = readWalks(PAGE, {"Add a thing"});
    for (const WalkBlock& block : walks.blocks) applyBlock(tree.path(), block);
    EXPECT_EQ(readFile(tree.path() / "assets/things.yaml"), "ball: ball 1 red\nthing: box 1 red\n");
    EXPECT_EQ(readFile(tree.path() / "assets/names.yaml"), "list:\n  first: First\n  second: Second\n  third: Third\n");

    applyBlock(tree.path(), {.file = "assets/new/one.yaml", .after = "", .text = "one: 1\n", .line = 3});
    EXPECT_EQ(readFile(tree.path() / "assets/new/one.yaml"), "one: 1\n");

    const WalkBlock lost{.file = "assets/names.yaml", .after = "fourth:", .text = "x\n", .line = 12};
    try {
        applyBlock(tree.path(), lost);
        ADD_FAILURE() << "a missing line was passed over";
    } catch (const std::runtime_error& problem) {
        EXPECT_STREQ(problem.what(), "line 12: assets/names.yaml has no line with 'fourth:'");
    }
}

/// Follows the walks of docs/content.md in a copy of the tree, builds what they need, bakes it, and runs the commands
/// that they give. A step that does not work as written fails here with its line in the page.
TEST(Walkthrough, TheWalksOfTheContentPageBuildBakeAndRun) {
    TemporaryFolder scratch;
    const std::filesystem::path tree = scratch.path() / "tree";
    copyTree(QUILLMOSS_SOURCE, tree);
    // As for anyone who has built the tree once: the bake keeps what it made, by the contents of its sources, and
    // makes again only what the walks change.
    std::filesystem::create_directories(tree / "build/release");
    std::filesystem::copy(QUILLMOSS_BAKED, tree / "build/release/assets", std::filesystem::copy_options::recursive);

    const Walks walks = readWalks(readFile(tree / "docs/content.md").value_or(""), WALKS_OF_THE_CONTENT_PAGE);
    for (const WalkBlock& block : walks.blocks) applyBlock(tree, block);

    // The benchmark that the walk runs draws for as long as it is told, on as many threads as it may take, and the walk
    // only asks that it runs: so it draws on the frame's own thread, which plays the same seconds for less work.
    setenv("LP_NUM_THREADS", "0", 1);
    const WalkResult result = buildAndRun(tree, walks, CMAKE_PROGRAM);
    EXPECT_TRUE(result.passed) << result.failure;
    for (const char* baked : {"models/jam_jar.glb", "models/dog_22.glb", "scenes/Park.yaml"}) {
        EXPECT_TRUE(std::filesystem::exists(tree / "build/release/assets" / baked)) << baked;
    }
    EXPECT_FALSE(listFiles(tree / "shots", ".png").empty()) << "the tour of the new level took no picture";
}

}  // namespace
}  // namespace qm
