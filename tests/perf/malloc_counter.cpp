// The counting entry points. Each counts and hands the request to the C library's own allocator
// (its __libc_ names), so every block still belongs to that allocator: free and
// malloc_usable_size stay the library's, and the allocator's settings apply as usual.
#include "tests/perf/malloc_counter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
bool malloc_counter::Available() { return false; }
malloc_counter::Totals malloc_counter::All() { return {}; }
malloc_counter::Totals malloc_counter::Own() { return {}; }
malloc_counter::GLCall::GLCall() = default;
malloc_counter::GLCall::~GLCall() = default;
#else
// The C library's own names are reserved ones by design.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {
std::atomic<long> g_calls{0};
std::atomic<long> g_bytes{0};
// Plain thread-locals of the executable: reading them allocates nothing.
thread_local int t_glDepth = 0;
thread_local long t_ownCalls = 0;
thread_local long t_ownBytes = 0;

void* Counted(void* p, std::size_t size)
{
    if (!p)
        return p;
    g_calls.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
    if (t_glDepth == 0) {
        ++t_ownCalls;
        t_ownBytes += static_cast<long>(size);
    }
    return p;
}
}  // namespace

bool malloc_counter::Available() { return true; }

malloc_counter::Totals malloc_counter::All()
{
    return {g_calls.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed)};
}

malloc_counter::Totals malloc_counter::Own() { return {t_ownCalls, t_ownBytes}; }

malloc_counter::GLCall::GLCall() { ++t_glDepth; }
malloc_counter::GLCall::~GLCall() { --t_glDepth; }

extern "C" {
void* malloc(std::size_t size) noexcept { return Counted(__libc_malloc(size), size); }

// An overflowing product is refused by the library, so its figure here never counts.
void* calloc(std::size_t count, std::size_t size) noexcept { return Counted(__libc_calloc(count, size), count * size); }

void* realloc(void* p, std::size_t size) noexcept { return Counted(__libc_realloc(p, size), size); }

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    return Counted(__libc_memalign(alignment, size), size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return Counted(__libc_memalign(alignment, size), size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept
{
    // The library's own rule: a power of two and a multiple of a pointer's size.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* p = Counted(__libc_memalign(alignment, size), size);
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
}
// NOLINTEND(bugprone-reserved-identifier)
#endif
