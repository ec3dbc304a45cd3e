#include "app/startup_heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace orvane {

#if defined(__GLIBC__)
namespace {
constexpr int kStartupPad = 32 << 20;
constexpr std::uintptr_t kHugePage = 2 << 20;
// After start-up. Setting any of these turns off glibc's own adjustment, which raises the
// large-block threshold to the size of the largest block freed so far (and the trim threshold
// to twice that); these are where it takes them for the app's decoded pictures.
constexpr int kPad = 128 * 1024;
constexpr int kMmapThreshold = 4 << 20;
constexpr int kTrimThreshold = 8 << 20;
} // namespace
#endif

void reserveStartupHeap()
{
#if defined(__GLIBC__)
    // The QML type loader would otherwise take an arena of its own, with its own page-by-page
    // growth.
    mallopt(M_ARENA_MAX, 1);
    // Large blocks (the window's buffer, decoded pictures) come from the heap too until the
    // first frame, rather than each from fresh pages of its own.
    mallopt(M_MMAP_THRESHOLD, kStartupPad);
    mallopt(M_TOP_PAD, kStartupPad);
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // One allocation larger than what the heap has left grows it by the pad at once (volatile,
    // or the compiler drops the pair).
    void *volatile grow = std::malloc(1 << 20);
    std::free(grow);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
#if defined(MADV_HUGEPAGE)
    const std::uintptr_t from = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t to = end & ~(kHugePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#endif
#endif
}

void releaseStartupHeap()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    // The next large free hands back what the start-up pad left unused at the top.
    mallopt(M_TOP_PAD, kPad);
#endif
}

} // namespace orvane
