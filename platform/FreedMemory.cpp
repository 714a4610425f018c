#include "platform/FreedMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace FreedMemory {

void release()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void fixThresholds()
{
#ifdef __GLIBC__
    // Blocks up to the size a large read makes (the provider file's text)
    // stay in the heap, reused without new pages; the top of any heap goes
    // back once 1 MB of it is free.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
}

} // namespace FreedMemory
