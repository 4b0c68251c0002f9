#pragma once

#include "engine/core/Memory.h"

#include <vector>

/// Stands between the engine and its allocator for as long as this object lives.
class FAllocatorSpy final : public IAllocator
{
public:
    FAllocatorSpy() { GAllocator = this; }
    ~FAllocatorSpy() { GAllocator = Real; }

    void* Allocate(std::size_t Size) noexcept override
    {
        return bIsExhausted ? nullptr : Allocated.emplace_back(Real->Allocate(Size));
    }

    void Free(void* Storage) noexcept override
    {
        Freed.push_back(Storage);
        Real->Free(Storage);
    }

    bool bIsExhausted = false;
    std::vector<void*> Allocated;
    std::vector<void*> Freed;

private:
    IAllocator* Real = GAllocator;
};
