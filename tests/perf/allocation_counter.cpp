// The replaced global allocation functions. They only count and hand over to malloc and free;
// the matching deletes are replaced too, so every pointer goes back to the allocator it came from.
#include "tests/perf/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Replaces the global new and delete so that a test can compare Count before and after a piece of
// code. Each form of new goes through one of two helpers that add to this one counter, and the
// throwing forms then pass the result through OrThrow. Deletes only free, so the count never
// falls. The constant initialiser makes the counter ready before any static constructor allocates.
std::atomic<long> g_allocations{0};

// malloc(0) may return null, which OrThrow would take for a failure, so a request for 0 bytes
// becomes 1. The count goes up before the call, so a failed request counts too.
void* Allocate(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t align)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // For example, 65 bytes at alignment 64 become (65 + 63) / 64 * 64 = 128.
    const std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}

void* OrThrow(void* p)
{
    if (!p)
        throw std::bad_alloc();
    return p;
}
}  // namespace

long allocation_counter::Count() { return g_allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
// The nothrow forms leave out OrThrow: they are noexcept and report failure as null, and a throw
// here would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return OrThrow(AllocateAligned(size, a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return OrThrow(AllocateAligned(size, a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, a);
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
// Blocks from aligned_alloc also go back through free, which needs neither their alignment nor
// their size.
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
