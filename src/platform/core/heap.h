#pragma once

#include <cstddef>
#include <string_view>

namespace qm {

/// Makes the heap keep the memory that it has been given, and take it in large pages where the system has them.
/// Loading otherwise spends a third of its time on page faults. Only the first call does anything.
void prepareHeap();

/// Whether the heaps keep what is freed for the blocks to come, as they should while a scene loads. Otherwise a heap
/// gives back its free end as a large block is freed there, beyond a few MiB that it keeps for the next frames.
void keepFreeMemory(bool keep);
/// Whether a scene is loading, as the last `keepFreeMemory` said.
bool keepsFreeMemory();

/// Gives the system back the pages that no block uses, in the heaps of all threads. The heap of a thread that read
/// files ahead keeps the most that the reading took, and without this would keep it for good.
void returnFreeMemory();

/// Gives back the free end of the calling thread's own heap, which `returnFreeMemory` leaves to the thread, unless free
/// memory is being kept.
void returnOwnFreeMemory();

/// Lets the system take back the pages of program code that the libraries whose file names contain `library` have
/// brought in, as they would under memory pressure; they come back from the file, which stays cached, as the code runs
/// again. Only code that stays idle for long is worth it. Returns the size of the code let go of, resident or not.
std::size_t returnIdleCode(std::string_view library);

}  // namespace qm
