/*
 * Backs the engine's allocator with the global heap, using the nothrow form so that failure gives
 * null.
 */
#include "engine/core/Memory.h"

#include <new>

namespace
{

class FHeapAllocator final : public IAllocator
{
public:
    void* Allocate(std::size_t Size) noexcept override
    {
        return ::operator new(Size, std::nothrow);
    }

    void Free(void* Storage) noexcept override { ::operator delete(Storage); }
};

FHeapAllocator Heap;

} // namespace

// The address of a static object is a constant, so this is set before any dynamic initialiser
// runs.
IAllocator* GAllocator = &Heap;
