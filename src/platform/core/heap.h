#pragma once

namespace qm {

/// Makes the heap keep the memory that it has been given, and take it in large pages where the system has them.
/// Loading otherwise spends a third of its time on page faults. Only the first call does anything.
void prepareHeap();

/// Gives the pages of the heap that hold nothing back to the system, in the parts of it that other threads use too.
/// It takes about a millisecond.
void returnFreeMemory();

}  // namespace qm
