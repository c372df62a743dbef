#include "platform/core/heap.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

namespace qm {
namespace {

constexpr std::size_t MIB = 1 << 20;

/// What all heaps hold of the system, used or not.
std::size_t heldMib() {
    return mallinfo2().arena / MIB;
}

/// As a reader that decodes a file does: many blocks that are all freed again.
void readAndLetGo() {
    constexpr int COUNT = 256;
    std::vector<std::vector<char>> blocks;
    blocks.reserve(COUNT);
    for (int count = 0; count < COUNT; ++count) blocks.emplace_back(32 * 1024, 'x');
}

TEST(Heap, AThreadGivesBackWhatItsReadingLeftOnceFreeMemoryIsNotKept) {
    prepareHeap();
    returnFreeMemory();  // the first heap's room for loading, which is no reader's
    std::size_t read = 0, trimmed = 0, own = 0, kept = 0;
    std::thread reader([&] {
        keepFreeMemory(true);
        readAndLetGo();
        read = heldMib();
        returnOwnFreeMemory();
        kept = heldMib();
        returnFreeMemory();
        trimmed = heldMib();
        keepFreeMemory(false);
        returnOwnFreeMemory();
        own = heldMib();
    });
    reader.join();
    keepFreeMemory(true);
    // While a scene loads, the reading's heap stays as it is for the next file.
    EXPECT_GE(kept, read);
    // The pages that all heaps free leave the free end of a reader's heap as it is, which only the reader gives back.
    EXPECT_GE(trimmed + 1, read);
    EXPECT_LE(own + 6, trimmed);
}

}  // namespace
}  // namespace qm
