#include "tests/superposition/failing_allocator.h"

#include <cstdlib>
#include <new>
#ifdef _WIN32
#include <malloc.h>
#endif

// Every form of the global operator new and delete is replaced here; they
// allocate with malloc and release with free underneath (over-aligned
// blocks through the platform's aligned allocation), so that memory checkers
// that watch malloc still see every block.

namespace {

constexpr std::size_t plain = alignof(std::max_align_t);

// Windows has no posix_memalign: its aligned blocks come from
// _aligned_malloc and go back through _aligned_free, never through free.
void* allocateAligned(std::size_t size, std::size_t alignment)
{
#ifdef _WIN32
    return _aligned_malloc(size, alignment);
#else
    void* p = nullptr;
    return posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
#endif
}

void releaseAligned(void* p)
{
#ifdef _WIN32
    _aligned_free(p);
#else
    std::free(p);
#endif
}

std::size_t countdown = 0; // allocations left until the failing one; 0: none
bool hasFailed = false;
long liveBlocks = 0;

void* allocate(std::size_t size, std::size_t alignment)
{
    if (countdown != 0 && --countdown == 0) {
        hasFailed = true;
        return nullptr;
    }
    if (size == 0)
        size = 1;
    void* p = alignment <= plain ? std::malloc(size) : allocateAligned(size, alignment);
    if (p)
        ++liveBlocks;
    return p;
}

void* allocateOrThrow(std::size_t size, std::size_t alignment)
{
    void* p = allocate(size, alignment);
    if (!p)
        throw std::bad_alloc();
    return p;
}

// Releases a block that allocate() made with the same alignment.
void release(void* p, std::size_t alignment = plain) noexcept
{
    if (!p)
        return;
    --liveBlocks;
    if (alignment <= plain)
        std::free(p);
    else
        releaseAligned(p);
}

} // namespace

namespace failingAllocator {

void failAt(std::size_t nth)
{
    countdown = nth;
    if (nth != 0)
        hasFailed = false;
}

bool failed()
{
    return hasFailed;
}

long live()
{
    return liveBlocks;
}

} // namespace failingAllocator

void* operator new(std::size_t n) { return allocateOrThrow(n, plain); }
void* operator new[](std::size_t n) { return allocateOrThrow(n, plain); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, plain); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, plain); }
void* operator new(std::size_t n, std::align_val_t a) { return allocateOrThrow(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocateOrThrow(n, static_cast<std::size_t>(a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocate(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocate(n, static_cast<std::size_t>(a));
}

void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t a) noexcept { release(p, static_cast<std::size_t>(a)); }
void operator delete[](void* p, std::align_val_t a) noexcept { release(p, static_cast<std::size_t>(a)); }
void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { release(p, static_cast<std::size_t>(a)); }
void operator delete[](void* p, std::size_t, std::align_val_t a) noexcept { release(p, static_cast<std::size_t>(a)); }
void operator delete(void* p, std::align_val_t a, const std::nothrow_t&) noexcept { release(p, static_cast<std::size_t>(a)); }
void operator delete[](void* p, std::align_val_t a, const std::nothrow_t&) noexcept { release(p, static_cast<std::size_t>(a)); }
