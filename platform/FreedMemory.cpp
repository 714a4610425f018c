#include "platform/FreedMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace FreedMemory {

namespace {

// What the allocator adds to each growth of its heap when left to itself.
constexpr int usualTopPad = 128 * 1024;

// The room kept free at the top of the heap while the start has it mapped
// ahead (mapHeapAhead), 0 otherwise.
std::atomic<std::size_t> g_topRoom{0};

} // namespace

void release()
{
#ifdef __GLIBC__
    // The room mapped ahead for the start stays: given back, its pages
    // would be mapped again one at a time.
    malloc_trim(g_topRoom.load());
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

void mapHeapAhead(std::size_t bytes)
{
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0 || bytes < static_cast<std::size_t>(pageSize) || bytes > 64u * 1024 * 1024)
        return;
    auto *const before = static_cast<char *>(sbrk(0));
    // Every growth of the heap now adds `bytes` beyond what it needs, and a
    // trim keeps that much: a block larger than the heap's free top makes
    // it grow at once, and freeing the block leaves the room free at the
    // top, its pages not yet touched.
    mallopt(M_TOP_PAD, static_cast<int>(bytes));
    g_topRoom.store(bytes);
    // Through a volatile pointer: the compiler may drop a block that is
    // freed unused.
    void *volatile block = std::malloc(bytes);
    std::free(block);
    auto *const end = static_cast<char *>(sbrk(0));
    // An allocator that does not keep its heap at the program break (a
    // sanitizer's) grew nothing there: nothing to map.
    if (before == reinterpret_cast<char *>(-1) || end == reinterpret_cast<char *>(-1) || end <= before)
        return;
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(end) - bytes;
    const std::uintptr_t from =
        (std::max(first, reinterpret_cast<std::uintptr_t>(before)) + page - 1) & ~(page - 1);
    const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(end) & ~(page - 1);
    if (to <= from)
        return;
    // Asking the system to map pages changes nothing in them, so the worker
    // may do it while this thread allocates from the same pages; a page this
    // thread reached first is skipped. A heap trimmed meanwhile only ends
    // the request early.
    std::thread([from, to] {
        madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE);
    }).detach();
#else
    (void)bytes;
#endif
}

void endHeapAhead()
{
#ifdef __GLIBC__
    g_topRoom.store(0);
    mallopt(M_TOP_PAD, usualTopPad);
#endif
}

} // namespace FreedMemory
