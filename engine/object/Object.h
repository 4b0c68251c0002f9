#pragma once

#include "engine/core/Memory.h"
#include "engine/core/Name.h"
#include "engine/object/Markings.h"

#include <cstdint>
#include <type_traits>

class UClass;
class UFunction;

/// What ordinary objects share with packages, classes and functions: a name within an outer.
class UObjectBase
{
public:
    UObjectBase(FName InName, UObjectBase* InOuter) : Name(InName), Outer(InOuter) {}
    UObjectBase(const UObjectBase&) = delete;
    UObjectBase& operator=(const UObjectBase&) = delete;

    /// The names from the outermost inwards, joined by dots.
    FString Path() const;

    const FName Name;
    UObjectBase* Outer;
};

/// What the engine knows of an object before its constructor runs.
struct FObjectInitializer
{
    /// The initializer of the object that is being constructed now.
    static const FObjectInitializer& Current();

    void* Storage;
    UClass* Class;
    UObjectBase* Outer;
    FName Name;
};

/// An object's place in the object table, and which of that place's tenants it is.
struct FObjectId
{
    std::size_t Index = 0;
    std::uint64_t Serial = 0; ///< Never used twice. 0 stands for no object.
};

/// The root of all reflected classes. The object table owns every object that NewObject makes.
class UObject : public UObjectBase, public FEngineAllocated
{
    REFLECTED_CLASS(UObject, void)

public:
    explicit UObject(const FObjectInitializer& Initializer = FObjectInitializer::Current());
    virtual ~UObject() = default;

    /// Searches the object's own class, then its bases. A missing function is a fatal error.
    UFunction* FindFunctionStrictly(FName FunctionName) const;

    /// Runs the function on a parameter record that is laid out as the function declares. Does
    /// nothing if the function has no body, or if the object is marked for destruction.
    virtual void ProcessEvent(UFunction* Function, void* Parameters);

    /// Marks the object for destruction. Weak pointers to it stop resolving at once.
    virtual void Destroy() { bMarkedForDestruction = true; }
    bool IsMarkedForDestruction() const { return bMarkedForDestruction; }

    UClass* const Class;
    FObjectId Id;

private:
    bool bMarkedForDestruction = false;
};

/// Constructs an object where the initializer says. Does nothing if it names no storage.
using FObjectConstructor = UObject* (*)(const FObjectInitializer& Initializer);

/// The FObjectConstructor of a native class.
template <typename TClass>
UObject* ConstructObject(const FObjectInitializer& Initializer)
{
    if (!Initializer.Storage)
    {
        return nullptr;
    }
    if constexpr (std::is_constructible_v<TClass, const FObjectInitializer&>)
    {
        return ::new (Initializer.Storage) TClass(Initializer);
    }
    else
    {
        return ::new (Initializer.Storage) TClass;
    }
}

/// Makes an object. It is a fatal error if the class is abstract or does not derive from Expected.
UObject& NewObject(UClass& Class, const UClass& Expected, UObjectBase* Outer);

template <typename TExpected>
TExpected& NewObject(UClass& Class, UObjectBase* Outer = nullptr)
{
    return static_cast<TExpected&>(NewObject(Class, *TExpected::ClassObject(), Outer));
}

/// "Default__" followed by the class's name.
FName DefaultObjectName(FTextView ClassName);

/// The class's default object, which the first call makes.
UObject& DefaultObjectOf(UClass& Class);

/// Null once the object is marked for destruction, and for ever after.
UObject* ResolveObject(FObjectId Id);

/// Destroys the objects that are marked for destruction; nothing else is ever collected. It must
/// not be called while an actor or a component is beginning play or ticking.
void CollectGarbage();
