#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// A code block of a walk: what goes in which file, at its end or after the first line that holds `after`.
struct WalkBlock {
    std::string file;
    std::string after;
    std::string text;
    int line = 0;  // of the page, where the block starts
};

/// What a page's walks ask a newcomer to write and to run.
struct Walks {
    std::vector<WalkBlock> blocks;
    /// Commands of the text that the tree's own programs run: `quillmoss-bake ...`, `quillmoss-tour ...` and
    /// `build/release/bin/...`.
    std::vector<std::string> commands;
};

/// The walks of docs/content.md that the test follows.
inline const std::vector<std::string_view> WALKS_OF_THE_CONTENT_PAGE{"Add a prop", "Add a dog", "Add a level",
                                                                     "Add a component type"};

/// Reads the sections of a Markdown page with these headings. Each block in them starts with a comment that names its
/// file (`# assets/x.yaml` or `// src/x.cpp, after LINE`). Throws, with the page's line, on a missing section or a
/// block that names no file.
Walks readWalks(std::string_view page, const std::vector<std::string_view>& sections);

/// Writes a block into the tree as its comment says: a new file, at the end of one, or after a line. Throws, with the
/// page's line, when the line is not there.
void applyBlock(const std::filesystem::path& tree, const WalkBlock& block);

/// Copies the source tree without its builds and hidden files.
void copyTree(const std::filesystem::path& from, const std::filesystem::path& to);

struct WalkResult {
    bool passed = false;
    std::string failure;  // the step that failed, with the end of what it printed
};

/// Configures the tree, builds the programs that the commands need, bakes, and runs the commands, each within a
/// minute but the build, which has six. Reuses the compiler cache, as the tree's own build would.
WalkResult buildAndRun(const std::filesystem::path& tree, const Walks& walks, const std::string& cmake);

}  // namespace qm
