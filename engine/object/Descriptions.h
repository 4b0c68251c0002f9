#pragma once

// The constant records in which a module describes itself to the object system. The engine keeps
// pointers to them, so they must last as long as the program. All 8-bit text is UTF-8.

#include "engine/core/Array.h"
#include "engine/object/Marks.h"

class FFrame;
class UClass;
class UFunction;
class UObject;

/// Returns a class's object, which the first call makes. The class may not be constructed yet.
using FClassObjectRequest = UClass* (*)();

/// Returns a class complete, with its base, marks and functions. The first call constructs it.
using FClassConstructor = UClass* (*)();

/// Returns a function's object, which the first call makes.
using FFunctionObjectRequest = UFunction* (*)();

/// Constructs something that a class needs before it can be constructed itself.
using FDependency = void (*)();

/// Makes a dependency of a class constructor or a package constructor.
template <auto Constructor>
void DependencyOn()
{
    Constructor();
}

/// Takes a call's parameters from the frame, runs the function, and stores its result, if any.
using FEntryPoint = void (*)(UObject* Context, FFrame& Frame, void* Result);

enum class EParameterKind
{
    Bool,   ///< A plain one-byte bool.
    Float,  ///< A float.
    Object, ///< A pointer to an object.
    String, ///< An FString.
    Array,  ///< A TArray.
};

struct FParameterDescription
{
    const char* Name;
    EParameterKind Kind;
    EParameterMarks Marks;
    FClassConstructor ObjectClass = nullptr;        ///< Of an object reference only.
    const FParameterDescription* Element = nullptr; ///< Of an array only.
};

struct FFunctionDescription
{
    FClassConstructor Owner;
    const char* Name;
    EFunctionMarks Marks;
    TTable<FParameterDescription> Parameters; ///< In declaration order, the result last.
};

/// A row of a class's list of functions.
struct FListedFunction
{
    const char* Name;
    FFunctionObjectRequest Request;
};

/// A row of a class's native table.
struct FNativeFunction
{
    const char* Name;
    FEntryPoint EntryPoint;
};

struct FClassDescription
{
    FClassObjectRequest ClassObject;
    const char* ConfigCategory; ///< Null leaves the class object's category as it is.
    bool bAbstract;
    TTable<FDependency> Dependencies;
    TTable<FListedFunction> Functions;
    EClassMarks Marks;
};

struct FPackageRecord
{
    const char* Name;
    TTable<FDependency> Objects; ///< Constructed together with the package.
    EPackageFlags Flags;
    std::uint32_t Checksums[2];
};

/// Stands for a class from static initialisation until the object system starts.
class FDeferredClassRecord
{
public:
    /// Called once at start-up, to make the class object.
    virtual UClass* Register() const = 0;
    virtual const char16_t* PackageName() const = 0;

    // Start-up reads none of these.
    std::size_t Size;
    std::uint32_t Checksum;
    UClass* Class = nullptr;
    bool bChanged = false;

protected:
    constexpr FDeferredClassRecord(std::size_t InSize, std::uint32_t InChecksum)
        : Size(InSize), Checksum(InChecksum)
    {
    }
    ~FDeferredClassRecord() = default;
};
