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
    // Only mappings that are read and run and never written: their pages are the file's own, which the next fault
    // reads back as they were. Those that the loader wrote its relocations into are no copy of the file any more.
    std::ifstream maps("/proc/self/maps");
    std::size_t returned = 0;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, access, offset, device, inode, file;
        fields >> range >> access >> offset >> device >> inode >> file;
        if (access != "r-xp" || file.empty() || file.front() != '/') continue;
        if (file.substr(file.rfind('/') + 1).find(library) == std::string::npos) continue;
        const std::size_t dash = range.find('-');
        const std::uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0) returned += end - start;
    }
    return returned;
}

}  // namespace qm
