#pragma once

namespace orvane {

// Start-up touches a few thousand fresh heap pages, and where a first touch is dear (about
// 12 µs a page on a virtual machine against well under 1 µs on bare metal) that alone is
// several milliseconds before the first frame. From the start of main until the first frame,
// all threads allocate from one heap that grows in one large step, on transparent huge pages
// where the system offers them, so those touches become a handful of 2 MiB faults.
// Does nothing where the C library is not glibc.
void reserveStartupHeap();
// Puts the heap back on its usual growth and trimming, with blocks from 4 MiB up taken straight
// from the system. One arena stays: glibc fixes the number of arenas when the second thread
// first allocates.
void releaseStartupHeap();

} // namespace orvane
