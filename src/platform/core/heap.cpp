#include "platform/core/heap.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qm {

namespace {

constexpr int MIB = 1 << 20;
// Addresses only: a page takes no memory until it is used.
constexpr int RESERVED = 256 * MIB;
/// What a heap keeps at its free end between loads: blocks of a frame's size come and go at every frame.
constexpr int KEPT_BETWEEN_LOADS = 8 * MIB;
/// What a heap takes beyond a block that does not fit, and keeps as it gives back its end.
constexpr int PADDING = MIB;

std::mutex settingLock;
bool keeping = false;

void trimBeyond(int bytes, int padding = PADDING) {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, bytes);
    mallopt(M_TOP_PAD, padding);
#endif
}

/// A mapping of a library's code, from its first line in the process's map; empty unless it is one.
struct IdleCode {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    bool onlyTheFiles = true;

    std::size_t size() const { return end - start; }
};

IdleCode idleCodeOf(const std::string& line, std::string_view library) {
    std::istringstream fields(line);
    std::string range, access, offset, device, inode, file;
    fields >> range >> access >> offset >> device >> inode >> file;
    if (access != "r-xp" || file.empty() || file.front() != '/') return {};
    if (file.substr(file.rfind('/') + 1).find(library) == std::string::npos) return {};
    const std::size_t dash = range.find('-');
    return {std::stoull(range.substr(0, dash), nullptr, 16), std::stoull(range.substr(dash + 1), nullptr, 16)};
}

}  // namespace

void prepareHeap() {
#ifdef __GLIBC__
    constexpr int LARGEST_BLOCK = 32 * MIB;

    static bool prepared = false;
    if (std::exchange(prepared, true)) return;
    mallopt(M_MMAP_THRESHOLD, LARGEST_BLOCK);
    keepFreeMemory(true);

    // A block that does not fit makes the heap grow, by the padding too.
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0)) & -static_cast<std::uintptr_t>(getpagesize());
    mallopt(M_TOP_PAD, RESERVED);
    void* volatile block = std::malloc(LARGEST_BLOCK / 2);
    mallopt(M_TOP_PAD, PADDING);
    madvise(reinterpret_cast<void*>(start), reinterpret_cast<std::uintptr_t>(sbrk(0)) - start, MADV_HUGEPAGE);
    std::free(block);
#endif
}

void keepFreeMemory(bool keep) {
    const std::lock_guard lock(settingLock);
    keeping = keep;
    trimBeyond(keep ? 2 * RESERVED : KEPT_BETWEEN_LOADS);
}

bool keepsFreeMemory() {
    const std::lock_guard lock(settingLock);
    return keeping;
}

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void returnOwnFreeMemory() {
    const std::lock_guard lock(settingLock);
    if (keeping) return;
    // A thread's heap other than the first shrinks only as a block of 64 KiB or more is freed there, and only by what
    // lies beyond the threshold, which a reader's heap seldom reaches. This block is short of the 128 KiB past which
    // the allocator, as it starts, maps a block apart, and its pointer volatile, so that the pair stays.
    constexpr std::size_t LARGE_BLOCK = 96 * 1024;
    // Nor does it keep padding: each reader would hold a MiB that only the next load uses.
    trimBeyond(0, 0);
    void* volatile block = std::malloc(LARGE_BLOCK);
    std::free(block);
    trimBeyond(KEPT_BETWEEN_LOADS);
}

std::size_t returnIdleCode(std::string_view library) {
    // Only mappings that are read and run and whose pages are all the file's own, which the next fault reads back as
    // they were. A page that was written, as the loader's relocations are before it makes their code run again, is a
    // private copy that letting go of would lose: the system counts it as anonymous, or swapped out.
    std::ifstream maps("/proc/self/smaps");
    std::size_t returned = 0;
    IdleCode candidate;
    const auto finish = [&] {
        if (candidate.size() > 0 && candidate.onlyTheFiles &&
            madvise(reinterpret_cast<void*>(candidate.start), candidate.size(), MADV_DONTNEED) == 0) {
            returned += candidate.size();
        }
        candidate = {};
    };
    for (std::string line; std::getline(maps, line);) {
        // A mapping's first line is its range, such as 7f00-7f10; the lines of its figures have no dash before a space.
        const std::size_t space = line.find(' ');
        if (space != std::string::npos && line.find('-') < space) {
            finish();
            candidate = idleCodeOf(line, library);
        } else if (candidate.size() > 0 && (line.starts_with("Anonymous:") || line.starts_with("Swap:"))) {
            std::istringstream fields(line.substr(line.find(':') + 1));
            std::size_t kib = 0;
            if (!(fields >> kib) || kib > 0) candidate.onlyTheFiles = false;
        }
    }
    finish();
    return returned;
}

}  // namespace qm
