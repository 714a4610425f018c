#pragma once

#include <cstddef>

// Heap pages the process freed but the allocator keeps: building a large
// account makes and drops many small objects, and the allocator holds their
// pages, scattered between the objects that stay, unless asked to give them
// back.
namespace FreedMemory {

// Gives the freed pages of the heap back to the system, all but the room
// mapped ahead for the start (mapHeapAhead). Costs a walk of the heap: call
// it once a burst of work is over, never per row.
void release();

// Fixes the sizes at which the allocator maps a block of its own and gives
// the top of a heap back. Left to itself it raises both after each large
// block is freed (up to 32 and 64 MB): a large read on a worker then leaves
// its freed pages at the top of that thread's heap, where neither a later
// free nor release() hands them back, and the process keeps tens of MB it
// does not use in some runs and not in others. Call once, first thing in
// the process.
void fixThresholds();

// The start of a process makes a few MB of objects on its first thread, and
// the system maps each new page of the heap on the first touch, one stop of
// the thread at a time. This grows the heap by `bytes` at once and has a
// worker thread ask the system to map those pages meanwhile, so the first
// thread mostly finds its new pages mapped. Call once, first thing in the
// process, after fixThresholds(); without the system's support it does
// nothing.
void mapHeapAhead(std::size_t bytes);

// The heap grows by small steps again, and what was mapped ahead but not
// used goes back at the next trim. Call once the start is over.
void endHeapAhead();

} // namespace FreedMemory
