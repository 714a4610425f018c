// The heap's room for the start: grown at once, its pages mapped by a
// worker before this thread touches them, kept by a release while the start
// runs, and given back by the first release after it.

#include "platform/FreedMemory.h"

#include <QTest>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <vector>

class TestFreedMemory : public QObject
{
    Q_OBJECT

private slots:
    void startRoomIsMappedAheadAndKeptUntilTheStartEnds();
};

namespace {

#ifdef __GLIBC__
char *heapEnd()
{
    return static_cast<char *>(sbrk(0));
}

// Whether every whole page of [from, to) is mapped.
bool allMapped(const char *from, const char *to)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(from) + page - 1) & ~(page - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(to) & ~(page - 1);
    if (last <= first)
        return false;
    std::vector<unsigned char> resident((last - first) / page);
    if (mincore(reinterpret_cast<void *>(first), last - first, resident.data()) != 0)
        return false;
    for (unsigned char pageState : resident) {
        if (!(pageState & 1))
            return false;
    }
    return true;
}
#endif

} // namespace

void TestFreedMemory::startRoomIsMappedAheadAndKeptUntilTheStartEnds()
{
#ifndef __GLIBC__
    QSKIP("The room is made by the C library's allocator only");
#else
    // A sanitizer's allocator keeps no heap at the program break.
    if (mallinfo2().arena == 0)
        QSKIP("The allocator keeps no heap at the program break");
    FreedMemory::fixThresholds();
    constexpr std::size_t room = 2 * 1024 * 1024;
    FreedMemory::mapHeapAhead(room);
    char *const end = heapEnd();
    QTRY_VERIFY(allMapped(end - room, end));

    // The start's own release keeps the room, mapped.
    FreedMemory::release();
    QVERIFY(end - heapEnd() < static_cast<std::ptrdiff_t>(room / 4));
    QVERIFY(allMapped(heapEnd() - room / 2, heapEnd()));

    // After the start, the room goes back.
    FreedMemory::endHeapAhead();
    FreedMemory::release();
    QVERIFY(end - heapEnd() >= static_cast<std::ptrdiff_t>(room / 2));
#endif
}

QTEST_APPLESS_MAIN(TestFreedMemory)
#include "tst_FreedMemory.moc"
