#pragma once

// Heap pages the process freed but the allocator keeps: building a large
// account makes and drops many small objects, and the allocator holds their
// pages, scattered between the objects that stay, unless asked to give them
// back.
namespace FreedMemory {

// Gives the freed pages of the heap back to the system. Costs a walk of the
// heap: call it once a burst of work is over, never per row.
void release();

// Fixes the sizes at which the allocator maps a block of its own and gives
// the top of a heap back. Left to itself it raises both after each large
// block is freed (up to 32 and 64 MB): a large read on a worker then leaves
// its freed pages at the top of that thread's heap, where neither a later
// free nor release() hands them back, and the process keeps tens of MB it
// does not use in some runs and not in others. Call once, first thing in
// the process.
void fixThresholds();

} // namespace FreedMemory
