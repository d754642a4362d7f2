// velkor-render-malloc-defaults is velkor-render with the C library allocator's default
// settings: the same program but for tools/render/drawing_memory.cpp, whose place this takes.
// The benchmarks run it beside velkor-render to measure what keeping the drawing memory between
// frames saves; it is never installed.
#include "tools/render/drawing_memory.h"

void KeepDrawingMemoryBetweenFrames() {}
