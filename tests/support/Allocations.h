#pragma once

#include <cstddef>

/// How often the program has called `operator new`, which linking this in replaces.
std::size_t AllocationCount();

template <typename TWork>
std::size_t AllocationsDuring(TWork Work)
{
    const std::size_t Before = AllocationCount();
    Work();
    return AllocationCount() - Before;
}
