#pragma once

#include <cstdint>
#include <type_traits>

enum class EPackageFlags : std::uint32_t
{
    None = 0,
    CompiledIn = 0x10,
};

enum class EClassMarks : std::uint32_t
{
    None = 0,
    Configurable = 1 << 0,
    Transient = 1 << 1,
    NotPlaceable = 1 << 2,
    DefaultToInstanced = 1 << 3,
    HasInstancedReferences = 1 << 4,

    /// What a class takes over from its base when it is constructed.
    Inherited =
        Configurable | Transient | NotPlaceable | DefaultToInstanced | HasInstancedReferences,

    Abstract = 1 << 5,
    Exported = 1 << 6,
    Native = 1 << 7,
    MatchedSerialiser = 1 << 8,
    Constructed = 1 << 9,
};

enum class EFunctionMarks : std::uint32_t
{
    Public = 1 << 0,
    Private = 1 << 1,
    Static = 1 << 2,
    Final = 1 << 3,
    Native = 1 << 4, ///< Its body is an entry point in its owner's native table.
    Event = 1 << 5,  ///< Native code raises it.
    BlueprintImplemented = 1 << 6,
    BlueprintCallable = 1 << 7,
};

enum class EParameterMarks : std::uint32_t
{
    None = 0,
    Parameter = 1 << 0,
    Out = 1 << 1,
    ReturnValue = 1 << 2,
};

/// T itself if it is one of the sets above, so that the operators below serve no other type.
template <typename T>
using TMarks =
    std::enable_if_t<std::is_same_v<T, EPackageFlags> || std::is_same_v<T, EClassMarks> ||
                         std::is_same_v<T, EFunctionMarks> || std::is_same_v<T, EParameterMarks>,
                     T>;

template <typename T>
constexpr TMarks<T> operator|(T A, T B)
{
    return static_cast<T>(static_cast<std::uint32_t>(A) | static_cast<std::uint32_t>(B));
}

template <typename T>
constexpr TMarks<T> operator&(T A, T B)
{
    return static_cast<T>(static_cast<std::uint32_t>(A) & static_cast<std::uint32_t>(B));
}

template <typename T>
constexpr bool HasMarks(T Marks, TMarks<T> Wanted)
{
    return (Marks & Wanted) == Wanted;
}
