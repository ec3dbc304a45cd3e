#include "app/startup_heap.h"

#include <cstddef>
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
// MADV_COLLAPSE, which the C library's headers may not name yet.
constexpr int kCollapse = 25;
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
#if defined(MADV_HUGEPAGE)
    // The heap's new part starts on a huge-page boundary, so start-up's allocations land on
    // huge pages rather than in the small pages up to it: the bytes up to the boundary are
    // taken here, and glibc counts them as someone else's and never touches them.
    const auto misalign = static_cast<std::intptr_t>(reinterpret_cast<std::uintptr_t>(sbrk(0)) % kHugePage);
    if (misalign != 0)
        sbrk(static_cast<std::intptr_t>(kHugePage) - misalign);
#endif
    char *const from = static_cast<char *>(sbrk(0));
    // One allocation larger than what the heap has left grows it by the pad at once (volatile,
    // or the compiler drops the pair).
    void *volatile grow = std::malloc(1 << 20);
    std::free(grow);
    char *const end = static_cast<char *>(sbrk(0));
#if defined(MADV_HUGEPAGE)
    // Whole huge pages only, up to the last boundary before the new end.
    char *const to = end - reinterpret_cast<std::uintptr_t>(end) % kHugePage;
    if (to > from) {
        madvise(from, static_cast<std::size_t>(to - from), MADV_HUGEPAGE);
        // glibc has already written to the first 2 MiB, so the kernel gave them small pages;
        // they are made one huge page now. Kernels before 6.1 refuse this, harmlessly.
        madvise(from, kHugePage, kCollapse);
    }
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
