#include "tests/superposition/failing_allocator.h"

#include <cstdlib>
#include <new>

// Every form of the global operator new and delete is replaced here; they
// allocate with malloc and release with free underneath, so that memory
// checkers that watch malloc still see every block.

namespace {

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
    void* p = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        p = std::malloc(size);
    } else if (posix_memalign(&p, alignment, size) != 0) {
        p = nullptr;
    }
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

void release(void* p) noexcept
{
    if (!p)
        return;
    --liveBlocks;
    std::free(p);
}

constexpr std::size_t plain = alignof(std::max_align_t);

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
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
