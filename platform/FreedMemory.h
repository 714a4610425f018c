#pragma once

// Heap pages the process freed but the allocator keeps: building a large
// account makes and drops many small objects, and the allocator holds their
// pages, scattered between the objects that stay, unless asked to give them
// back.
namespace FreedMemory {

// Gives the freed pages of the heap back to the system. Costs a walk of the
// heap: call it once a burst of work is over, never per row.
void release();

} // namespace FreedMemory
