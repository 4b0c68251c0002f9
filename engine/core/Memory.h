#pragma once

#include <cstddef>

class IAllocator
{
public:
    /// Storage aligned for any ordinary type, or null when there is none to be had.
    virtual void* Allocate(std::size_t Size) noexcept = 0;
    virtual void Free(void* Storage) noexcept = 0;

protected:
    ~IAllocator() = default;
};

/// The engine's general-purpose allocator, usable before any code has run. One that takes its
/// place must hand the blocks that it did not make on to its predecessor.
extern IAllocator* GAllocator;

/// A base for classes that live in the engine's allocator. A failed `new` yields null.
class FEngineAllocated
{
public:
    static void* operator new(std::size_t Size) noexcept { return GAllocator->Allocate(Size); }
    static void operator delete(void* Storage) noexcept { GAllocator->Free(Storage); }
};
