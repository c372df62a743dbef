#include "platform/core/heap.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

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

/// The pages of `file` that the process has mapped, by its own account.
std::size_t residentKib(const std::string& file) {
    std::ifstream maps("/proc/self/smaps");
    std::size_t kib = 0;
    bool inFile = false;
    for (std::string line; std::getline(maps, line);) {
        // A mapping's first line is its range, such as 7f00-7f10; the lines of its figures have no dash.
        const std::size_t space = line.find(' ');
        if (space != std::string::npos && line.find('-') < space) {
            inFile = line.ends_with(file);
        } else if (inFile && line.starts_with("Rss:")) {
            kib += std::stoul(line.substr(4));
        }
    }
    return kib;
}

TEST(Heap, IdleCodeIsGivenBackAndReadAgainAsItWas) {
    const std::string name = "libidle-code-" + std::to_string(getpid()) + ".so";
    const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    constexpr std::size_t SIZE = 4 * MIB;
    {
        std::ofstream out(file, std::ios::binary);
        for (std::size_t byte = 0; byte < SIZE; ++byte) out.put(static_cast<char>(byte * 7));
    }
    const int handle = open(file.c_str(), O_RDONLY);
    ASSERT_GE(handle, 0);
    auto* code = static_cast<unsigned char*>(mmap(nullptr, SIZE, PROT_READ | PROT_EXEC, MAP_PRIVATE, handle, 0));
    // A copy written to, as the loader's relocations are, which the file could not give back.
    auto* written = static_cast<unsigned char*>(mmap(nullptr, SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE, handle, 0));
    close(handle);
    ASSERT_NE(code, MAP_FAILED);
    ASSERT_NE(written, MAP_FAILED);
    for (std::size_t byte = 0; byte < SIZE; ++byte) written[byte] = 1;
    mprotect(written, SIZE, PROT_READ);
    unsigned sum = 0;
    for (std::size_t byte = 0; byte < SIZE; byte += 4096) sum += code[byte];
    const std::size_t before = residentKib(name);

    EXPECT_EQ(returnIdleCode("libsomething-else"), 0U);
    EXPECT_EQ(returnIdleCode("idle-code"), SIZE);
    EXPECT_LE(residentKib(name) + SIZE / 1024, before + 64);
    unsigned again = 0;
    for (std::size_t byte = 0; byte < SIZE; byte += 4096) again += code[byte];
    EXPECT_EQ(again, sum);
    EXPECT_EQ(written[SIZE - 1], 1);

    munmap(code, SIZE);
    munmap(written, SIZE);
    std::filesystem::remove(file);
}

TEST(Heap, CodeThatWasWrittenIsKept) {
    // As a loader leaves code that it relocated in place: written through a writable copy, then made to run again. The
    // mapping reads and runs as any other, but its pages are no longer the file's.
    const std::string name = "libidle-relocated-" + std::to_string(getpid()) + ".so";
    const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    constexpr std::size_t SIZE = 64 * 1024;
    std::ofstream(file, std::ios::binary) << std::string(SIZE, '\0');
    const int handle = open(file.c_str(), O_RDONLY);
    ASSERT_GE(handle, 0);
    auto* code = static_cast<unsigned char*>(mmap(nullptr, SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE, handle, 0));
    close(handle);
    ASSERT_NE(code, MAP_FAILED);
    code[SIZE / 2] = 0xc3;
    ASSERT_EQ(mprotect(code, SIZE, PROT_READ | PROT_EXEC), 0);

    EXPECT_EQ(returnIdleCode("idle-relocated"), 0U);
    EXPECT_EQ(code[SIZE / 2], 0xc3);

    munmap(code, SIZE);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace qm
