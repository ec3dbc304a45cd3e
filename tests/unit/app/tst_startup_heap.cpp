#include "app/startup_heap.h"

#include <QFile>
#include <QTest>

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_OWN_ALLOCATOR 1
#endif
#endif

namespace {

#if defined(__GLIBC__)
// Bytes the allocator holds in blocks mapped on their own rather than carved from the heap.
std::size_t mappedBytes()
{
    return mallinfo2().hblkhd;
}

// Bytes taken from the system by allocating (and holding) one block of the given size.
std::size_t mappedFor(std::size_t size)
{
    const std::size_t before = mappedBytes();
    void *volatile block = std::malloc(size);
    const std::size_t after = mappedBytes();
    std::free(block);
    return after - before;
}
#endif

// The "THPeligible" line of the mapping that holds the address, or -1 when it is not found.
int hugePageEligible(const void *address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        if (dash > 0 && space > dash && !line.left(space).endsWith(':')) {
            bool okFrom = false, okTo = false;
            const auto from = line.left(dash).toULongLong(&okFrom, 16);
            const auto to = line.mid(dash + 1, space - dash - 1).toULongLong(&okTo, 16);
            inside = okFrom && okTo && at >= from && at < to;
        } else if (inside && line.startsWith("THPeligible:")) {
            return line.mid(12).trimmed().toInt();
        }
    }
    return -1;
}

bool hugePagesOffered()
{
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return mode.open(QIODevice::ReadOnly) && !mode.readAll().contains("[never]");
}

} // namespace

class TestStartupHeap : public QObject {
    Q_OBJECT
private slots:
    void startupThenUsual();
};

// One case, in order, since the settings belong to the whole process.
void TestStartupHeap::startupThenUsual()
{
#if !defined(__GLIBC__)
    QSKIP("the start-up heap is glibc's");
#elif defined(ORVANE_OWN_ALLOCATOR)
    QSKIP("the sanitizer's allocator replaces glibc's");
#else
    constexpr std::size_t kPicture = 8 << 20;
    QVERIFY2(mappedFor(kPicture) >= kPicture, "glibc maps large blocks on their own by default");

    orvane::reserveStartupHeap();
    // Until the first frame, even large blocks come from the one heap, which has grown at once.
    QCOMPARE(mappedFor(kPicture), std::size_t(0));
    // Its new part, up to its end less a 2 MiB page, is on huge pages where the system has them.
    if (hugePagesOffered())
        QCOMPARE(hugePageEligible(static_cast<char *>(sbrk(0)) - (3 << 20)), 1);

    orvane::releaseStartupHeap();
    // The next large free hands back the unused pad.
    const auto padded = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void *volatile block = std::malloc(kPicture);
    std::free(block);
    QVERIFY(reinterpret_cast<std::uintptr_t>(sbrk(0)) + (16 << 20) < padded);
    // From then on, blocks from 4 MiB up are mapped on their own again; smaller ones, such as
    // most decoded pictures, still come from the heap.
    QVERIFY(mappedFor(kPicture) >= kPicture);
    QCOMPARE(mappedFor(1 << 20), std::size_t(0));
#endif
}

QTEST_APPLESS_MAIN(TestStartupHeap)
#include "tst_startup_heap.moc"
