#pragma once

// How a module's classes reach the object system. Whatever takes a cache stores its result there
// before it calls back into the module, so that a request made meanwhile finds it.

#include "engine/object/Class.h"

// Static initialisation: these need nothing of the engine to have started.

/// Queues the record, whose Register will make the class object.
void RegisterDeferredClass(const FDeferredClassRecord& Record, const char16_t* NativeName,
                           std::size_t Size, std::uint32_t Checksum);

/// Queues the class constructor, and tells the package loader that it provides the class and its
/// default object. The last two arguments serve dynamic classes, which the stand-in refuses.
void RegisterCompiledInClass(FClassConstructor Constructor, FClassObjectRequest Request,
                             const char16_t* NativeName, const char16_t* PackageName,
                             bool bIsDynamic, const char16_t* DynamicPath,
                             void (*DynamicSetUp)(UClass&));

// The engine's side of a module's requests and constructors.

struct FClassObjectArguments
{
    const char16_t* PackageName;
    const char16_t* Name;
    void (*RegisterNatives)(); ///< Run as the last action.
    const char16_t* ConfigCategory;
    FObjectConstructor Constructor;
    std::size_t Size;
    EClassMarks Marks;
    UClass* Base;
    UClass* Within;
};

/// Makes a class object, which then waits to be entered into its package.
void MakeClassObject(UClass*& Cache, const FClassObjectArguments& Arguments);

/// Appends to the class's native table, without looking for duplicates.
void RegisterNativeFunctions(UClass* Class, TTable<FNativeFunction> Table);

/// Runs the dependencies, then completes the class that the description's request returns.
void ConstructClass(UClass*& Cache, const FClassDescription& Description);

/// Makes a function in the class that the description names as its owner.
void ConstructFunction(UFunction*& Cache, const FFunctionDescription& Description);

/// Applies the record to the package of its name, which must exist.
void ConstructPackage(UPackage*& Cache, const FPackageRecord& Record);

// Start-up, in the order of launch.

/// Makes the class object of every queued record.
void UClassRegisterAllCompiledInClasses();

/// Enters the class objects made so far into their packages.
void UObjectBaseInit();

/// Constructs every queued class, and then makes their default objects. Returns them in order.
std::vector<UClass*> ProcessNewlyLoadedUObjects();

// What has been registered.

/// The records whose class objects are still to be made.
const std::vector<const FDeferredClassRecord*>& QueuedClassRecords();

/// What the package loader would run to get the object at this path. Null if it knows of none.
FClassConstructor FindProvider(FTextView ObjectPath);
