#include "platform/core/heap.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qm {

void prepareHeap() {
#ifdef __GLIBC__
    constexpr int MIB = 1 << 20;
    // Addresses only: a page takes no memory until it is used.
    constexpr int RESERVED = 256 * MIB;
    constexpr int LARGEST_BLOCK = 32 * MIB;

    static bool prepared = false;
    if (std::exchange(prepared, true)) return;
    mallopt(M_MMAP_THRESHOLD, LARGEST_BLOCK);
    mallopt(M_TRIM_THRESHOLD, 2 * RESERVED);

    // A block that does not fit makes the heap grow, by the padding too.
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0)) & -static_cast<std::uintptr_t>(getpagesize());
    mallopt(M_TOP_PAD, RESERVED);
    void* volatile block = std::malloc(LARGEST_BLOCK / 2);
    mallopt(M_TOP_PAD, MIB);
    madvise(reinterpret_cast<void*>(start), reinterpret_cast<std::uintptr_t>(sbrk(0)) - start, MADV_HUGEPAGE);
    std::free(block);
#endif
}

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace qm
