#pragma once

// The reflection glue that all of the module's classes share. What differs from class to class
// stands in constant tables, in the .glue.cpp file beside the class's source.
//
// Whatever is built here is built on its first request and kept in a pointer for good.

#include "engine/object/Registration.h"

namespace Glue
{

inline constexpr char16_t PackageName[] = u"/Script/Tarnwick";

/// The package constructor.
UPackage* ConstructedPackage();

/// Made before main, in Tarnwick.cpp.
extern const FName WindowFocusChangeName;

/// A configuration category, which the engine wants in two encodings.
struct FConfigCategory
{
    const char16_t* ForClassObject;
    const char* ForDescription;
};

inline constexpr FConfigCategory GameCategory = {u"Game", "Game"};
inline constexpr FConfigCategory EngineCategory = {u"Engine", "Engine"};
inline constexpr FConfigCategory NoCategory = {u"Engine", nullptr};

/// The marks of a static function that a Blueprint can call, but for its access.
inline constexpr EFunctionMarks LibraryFunctionMarks =
    EFunctionMarks::Static | EFunctionMarks::Final | EFunctionMarks::Native |
    EFunctionMarks::BlueprintCallable;

/// The function-object request of the function described.
template <const FFunctionDescription& Description>
UFunction* FunctionObject()
{
    static UFunction* Cache = nullptr;
    if (!Cache)
    {
        ConstructFunction(Cache, Description);
    }
    return Cache;
}

/// The function's row in its class's list.
template <const FFunctionDescription& Description>
inline constexpr FListedFunction Listed = {Description.Name, &FunctionObject<Description>};

inline void RegisterNoNatives() {}

/// All that sets one class's reflection apart from another's.
struct FClassTable
{
    FConfigCategory Category;
    EClassMarks InheritedMarks;
    TTable<FListedFunction> Functions = {}; ///< In order of name.
    void (*RegisterNatives)() = &RegisterNoNatives;
};

/// The class-object request of a class.
template <typename TClass, const FClassTable& Table>
UClass* ClassObject()
{
    static UClass* Cache = nullptr;
    if (!Cache)
    {
        // The other marks come with the description.
        constexpr EClassMarks Marks =
            Table.InheritedMarks & (EClassMarks::Configurable | EClassMarks::Transient);

        MakeClassObject(Cache,
                        {PackageName, ReflectedName(TClass::NativeName), Table.RegisterNatives,
                         Table.Category.ForClassObject, &ConstructObject<TClass>, sizeof(TClass),
                         Marks, TClass::Super::ClassObject(), UObject::ClassObject()});
    }
    return Cache;
}

/// The class constructor of a class.
template <typename TClass, const FClassTable& Table>
UClass* ConstructedClass()
{
    static constexpr FDependency Dependencies[] = {
        &DependencyOn<&TClass::Super::ConstructedClass>,
        &DependencyOn<&ConstructedPackage>,
    };
    static constexpr FClassDescription Description = {
        &TClass::ClassObject,
        Table.Category.ForDescription,
        /*bAbstract=*/false,
        Dependencies,
        Table.Functions,
        Table.InheritedMarks | EClassMarks::Exported | EClassMarks::Native |
            EClassMarks::MatchedSerialiser,
    };

    static UClass* Cache = nullptr;
    if (!Cache)
    {
        ConstructClass(Cache, Description);
    }
    return Cache;
}

/// The deferred class record of any of the module's classes.
class FClassRecord final : public FDeferredClassRecord
{
public:
    constexpr FClassRecord(FClassObjectRequest InRequest, std::size_t InSize)
        : FDeferredClassRecord(InSize, /*InChecksum=*/0), Request(InRequest)
    {
    }

    UClass* Register() const override { return Request(); }
    const char16_t* PackageName() const override { return Glue::PackageName; }

private:
    FClassObjectRequest Request;
};

/// One static object of this type makes both of a class's registrations.
template <typename TClass>
class TClassRegistrant
{
public:
    TClassRegistrant()
    {
        RegisterDeferredClass(Record, TClass::NativeName, Record.Size, Record.Checksum);
        RegisterCompiledInClass(&TClass::ConstructedClass, &TClass::ClassObject, TClass::NativeName,
                                PackageName, /*bIsDynamic=*/false, nullptr, nullptr);
    }

private:
    static constexpr FClassRecord Record{&TClass::ClassObject, sizeof(TClass)};
};

} // namespace Glue
