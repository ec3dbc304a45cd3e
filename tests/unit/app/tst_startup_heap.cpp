#include "app/startup_heap.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#if defined(__GLIBC__)
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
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

#if defined(__GLIBC__) && !defined(ORVANE_OWN_ALLOCATOR)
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

// A field of the mapping that holds the address in /proc/self/smaps ("THPeligible",
// "AnonHugePages"), or -1 when it is not found. It allocates nothing, so reading it does not
// touch the heap it looks at.
long mappingField(const void *address, std::string_view field)
{
    static char text[4 << 20];
    const int fd = ::open("/proc/self/smaps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    std::size_t size = 0;
    for (ssize_t n = 0; (n = ::read(fd, text + size, sizeof text - size)) > 0;)
        size += static_cast<std::size_t>(n);
    ::close(fd);
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    std::string_view rest(text, size);
    while (!rest.empty()) {
        const std::size_t eol = rest.find('\n');
        const std::string_view line = rest.substr(0, eol);
        rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
        const std::size_t dash = line.find('-');
        const std::size_t space = line.find(' ');
        if (dash != std::string_view::npos && space != std::string_view::npos && dash < space &&
            line[space - 1] != ':') {
            std::uintptr_t from = 0, to = 0;
            std::from_chars(line.data(), line.data() + dash, from, 16);
            std::from_chars(line.data() + dash + 1, line.data() + space, to, 16);
            inside = at >= from && at < to;
        } else if (inside && line.substr(0, field.size()) == field && line.size() > field.size() &&
                   line[field.size()] == ':') {
            std::string_view value = line.substr(field.size() + 1);
            value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
            long number = -1;
            std::from_chars(value.data(), value.data() + value.size(), number);
            return number;
        }
    }
    return -1;
}

bool hugePagesOffered()
{
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return mode.open(QIODevice::ReadOnly) && !mode.readAll().contains("[never]");
}

// Whether the kernel makes small pages into a huge one on request (Linux 6.1 on).
bool collapseOffered()
{
    constexpr std::size_t kHuge = 2 << 20;
    void *area = mmap(nullptr, 2 * kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return false;
    char *frame =
        static_cast<char *>(area) + (kHuge - reinterpret_cast<std::uintptr_t>(area) % kHuge) % kHuge;
    frame[0] = 1;
    const bool offered = madvise(frame, kHuge, 25) == 0;
    munmap(area, 2 * kHuge);
    return offered;
}
#endif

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

    const bool huge = hugePagesOffered();
    const bool collapse = huge && collapseOffered();

    orvane::reserveStartupHeap();
    // Its new part is on huge pages where the system has them, up to its end less a 2 MiB page.
    // Only its first 2 MiB have been written to yet, by glibc before they were marked: they are
    // one huge page too.
    const char *const nearEnd = static_cast<char *>(sbrk(0)) - (3 << 20);
    if (huge) {
        QCOMPARE(mappingField(nearEnd, "THPeligible"), 1L);
        if (collapse)
            QCOMPARE(mappingField(nearEnd, "AnonHugePages"), 2048L);
    }
    // The first block taken is in that part, not in the small pages below it.
    void *volatile first = std::malloc(4 << 20);
    if (huge)
        QCOMPARE(mappingField(first, "THPeligible"), 1L);
    std::free(first);
    // Until the first frame, even large blocks come from the one heap, which has grown at once.
    QCOMPARE(mappedFor(kPicture), std::size_t(0));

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
