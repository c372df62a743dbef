#pragma once

namespace qm {

/// Makes the heap keep the memory that it has been given, and take it in large pages where the system has them.
/// Loading otherwise spends a third of its time on page faults. Only the first call does anything.
void prepareHeap();

}  // namespace qm
