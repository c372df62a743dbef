#pragma once

namespace qm {

/// Makes the heap keep the memory that it has been given, and take it in large pages where the system has them.
/// Loading otherwise spends a third of its time on page faults. Only the first call does anything.
void prepareHeap();

/// Gives the system back the pages that no block uses, in the heaps of all threads. The heap of a thread that read
/// files ahead keeps the most that the reading took, and without this would keep it for good.
void returnFreeMemory();

}  // namespace qm
