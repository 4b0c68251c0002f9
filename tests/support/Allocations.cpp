/*
 * Serves the global `operator new` from `malloc` and counts each call, failed ones included, so
 * both deletes must release with `free`.
 */
#include "tests/support/Allocations.h"

#include <cstdlib>
#include <new>

namespace
{

std::size_t Count = 0;

} // namespace

std::size_t AllocationCount()
{
    return Count;
}

void* operator new(std::size_t Size, const std::nothrow_t& /*Tag*/) noexcept
{
    ++Count;
    // `malloc(0)` may return null, which the throwing form would report as `std::bad_alloc`.
    return std::malloc(Size == 0 ? 1 : Size);
}

void* operator new(std::size_t Size)
{
    if (void* Storage = operator new(Size, std::nothrow))
    {
        return Storage;
    }
    throw std::bad_alloc();
}

void operator delete(void* Storage) noexcept
{
    std::free(Storage);
}

void operator delete(void* Storage, std::size_t /*Size*/) noexcept
{
    std::free(Storage);
}
