// Counts heap allocations made through the global operator new (every form: plain, array,
// nothrow, aligned), for tests that expect a code path to allocate nothing. Linking
// allocation_counter.cpp replaces the global operators for the whole test program.
#pragma once

namespace allocation_counter {
// Allocations made by any thread since the program started.
long Count();
}  // namespace allocation_counter
