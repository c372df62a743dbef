/*
 * Checks that a YAML file reads the same from its baked twin as from its own text. `Node::load`
 * may use the twin while `Node::parse` reads only the text, so comparing their trees shows whether
 * the twin lost anything. The second test changes the file or cuts its twin short, and expects the
 * text to count in both cases.
 */
#include "platform/core/node.h"

#include <gmock/gmock.h>

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Where the two differ, in words; empty when they are the same, down to the lines and the file.
std::string difference(const Node& one, const Node& other) {
    // Walks both trees together, depth first, and returns the first difference found, placed by
    // the file and line of `one`.
    const std::string place = fmt::format("{}:{}", one.file(), one.line());
    if (one.file() != other.file() || one.line() != other.line()) return place + " is elsewhere";
    if (bool(one) != bool(other) || one.isText() != other.isText() || one.isList() != other.isList()) {
        return place + " is of another kind";
    }
    if (one.isText()) return one.text() == other.text() ? "" : place + " reads otherwise";
    // A node that is no list or no map gets an empty span, so the loops below pass over it.
    const std::span<const Node> items = one.isList() ? one.items() : std::span<const Node>();
    const std::span<const Node::Entry> entries = one.isMap() ? one.entries() : std::span<const Node::Entry>();
    // Being a map is not compared above. A map with two entries against a node that is no map
    // shows here, as 2 against 0.
    if (items.size() != (other.isList() ? other.items().size() : 0) ||
        entries.size() != (other.isMap() ? other.entries().size() : 0)) {
        return place + " has another length";
    }
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (std::string found = difference(items[index], other.items()[index]); !found.empty()) return found;
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Keys are nodes with lines of their own, so they are compared as fully as the values.
        for (const auto& part : {&Node::Entry::key, &Node::Entry::value}) {
            std::string found = difference(entries[index].*part, other.entries()[index].*part);
            if (!found.empty()) return found;
        }
    }
    return "";
}

TEST(NodeTwins, EveryBakedFileReadsFromItsTwinAsFromItsYaml) {
    const std::vector<std::filesystem::path> files = listFiles(assetPath(""), ".yaml");
    // Without this, a missing or nearly empty asset folder would let the loop pass without testing
    // much.
    ASSERT_GT(files.size(), 500u);
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(std::filesystem::exists(Node::twinOf(file)));
        const Node yaml = Node::parse(readFile(file).value(), file.string());
        EXPECT_EQ(difference(Node::load(file), yaml), "");
    }
}

TEST(NodeTwins, AFileChangedSinceItsTwinOrADamagedTwinIsReadAsYaml) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "dogs.yaml";
    // Holds an anchor with its alias, a null and a key without a value, which the twin has to
    // carry as the parser reads them.
    const std::string text = "dogs: &pack [{name: Rex, age: 3}, {name: ~}]\nagain: *pack\nempty:\n";
    ASSERT_TRUE(writeFile(file, text));
    const std::string twin = Node::twin(text, file.string());
    ASSERT_TRUE(writeFile(Node::twinOf(file), twin));
    EXPECT_EQ(difference(Node::load(file), Node::parse(text, file.string())), "");

    // The twin still holds the old text, so an answer of Rex would mean that it was used although
    // the file had changed.
    ASSERT_TRUE(writeFile(file, "dogs: [{name: Fido}]\n"));
    EXPECT_EQ(Node::load(file)["dogs"].items()[0]["name"].text(), "Fido");
    // The list is never closed. The error has to come from the file itself, as the outdated twin
    // would hide it.
    ASSERT_TRUE(writeFile(file, "dogs: [{name: Fido\n"));
    EXPECT_THAT([&] { Node::load(file); }, ThrowsMessage<DataError>(HasSubstr("dogs.yaml:")));

    // With the old text back, the twin would match again, so the cuts below are the only reason
    // not to use it.
    ASSERT_TRUE(writeFile(file, text));
    // Leaves three bytes, half of the twin, and all but its last byte.
    for (const std::size_t cut : {std::size_t(3), twin.size() / 2, twin.size() - 1}) {
        ASSERT_TRUE(writeFile(Node::twinOf(file), twin.substr(0, cut)));
        EXPECT_EQ(Node::load(file)["dogs"].items()[0]["name"].text(), "Rex") << cut;
    }
    // A key given twice is refused already when the twin is made, and the error names the line of
    // the second one.
    EXPECT_THAT([&] { Node::twin("a: 1\na: 2\n", "twice.yaml"); },
                ThrowsMessage<DataError>(HasSubstr("twice.yaml:2: 'a' is given twice")));
}

}  // namespace
}  // namespace qm
