// The C library's allocator told to keep what a frame frees. Software GL takes about 15 MB a frame
// through malloc (its bins in 64 KiB blocks, vertex buffers of about 273 KiB) and frees it at the
// frame's end. By default the allocator hands blocks above its mmap threshold straight back to the
// system and trims the heap's top once more than its trim threshold lies free, so the next frame
// faults the same pages in again: about a thousand faults a frame, a millisecond or more of the
// frame's time. A frame's memory lies far below both thresholds set here, so it stays in the heap
// and is reused. The mmap threshold is the largest the allocator accepts (32 MiB); the trim
// threshold is twice it, as the allocator's own adaptive rule sets it. What it costs is the freed
// memory kept resident, below 64 MiB and in practice a few MB (docs/PERFORMANCE.md).
#include "tools/render/drawing_memory.h"

#include <malloc.h>

namespace {
constexpr int kMmapThreshold = 32 * 1024 * 1024;
constexpr int kTrimThreshold = 2 * kMmapThreshold;
}  // namespace

void KeepDrawingMemoryBetweenFrames()
{
    // Settings the allocator refuses leave its defaults: the program draws the same either way.
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}
