/*
 * Grows lists through fresh buffers, whose whole 2 MiB pages are advised to the kernel before
 * anything is written.
 */
#include "superposition/largepages.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

void adviseLargePages(void* data, std::size_t bytes) noexcept
{
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t largePage = std::uintptr_t{2} << 20;
    // Smaller buffers rarely span a whole large page.
    if (bytes < 2 * largePage)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // Rounds inward so that neighbouring memory is never advised: a start at 3 MiB gives 4 MiB.
    const std::uintptr_t first = (start + largePage - 1) & ~(largePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(largePage - 1);
    if (first < end)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void reserveFresh(std::vector<std::int32_t>& list, std::size_t capacity)
{
    if (capacity <= list.capacity())
        return;
    std::vector<std::int32_t> fresh;
    fresh.reserve(capacity);
    adviseLargePages(fresh.data(), capacity * sizeof(std::int32_t));
    // Cannot reallocate and lose the advised buffer, since capacity exceeds the list's size here.
    fresh.assign(list.begin(), list.end());
    list.swap(fresh);
}
