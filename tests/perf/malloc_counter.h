// Counts the C library's heap allocations (malloc, calloc, realloc and the aligned forms) of
// every thread, the GL driver's included: linking malloc_counter.cpp puts counting entry points in
// front of the C library's allocator for the whole program, so C++ new is seen too. An allocation
// made inside a GL call (marked by GLCall) or on another thread is the driver's; the rest of the
// painting thread's are the drawing code's own. Not in the sanitizer build, whose runtime owns
// these names: there Available() is false and nothing is counted.
#pragma once

namespace malloc_counter {
struct Totals {
    long calls = 0;  // blocks handed out (a realloc counts as one)
    long bytes = 0;  // bytes asked for
};

bool Available();
// Every thread's, since the program started.
Totals All();
// The calling thread's outside GL calls, since it started.
Totals Own();

// Marks the calling thread as inside a GL call while it lives.
class GLCall {
public:
    GLCall();
    ~GLCall();
    GLCall(const GLCall&) = delete;
    GLCall& operator=(const GLCall&) = delete;
};
}  // namespace malloc_counter
