/*
 * Takes classes from their announcement during static initialisation to constructed classes with
 * default objects. Registering a class only fills the queues of one shared registry; the start-up
 * functions then empty them, making class objects first, entering these into packages next, and
 * running class constructors and making default objects last. Each queue is swapped for an empty
 * one before it is walked, so what is queued meanwhile waits for the next walk.
 */
#include "engine/object/Registration.h"

#include "engine/core/Console.h"
#include "engine/core/Journal.h"

#include <utility>

namespace
{

struct FRegistry
{
    std::vector<const FDeferredClassRecord*> QueuedRecords;
    std::vector<FClassConstructor> QueuedConstructors;
    std::vector<UClass*> WaitingToBeEntered;
    std::map<FName, FClassConstructor> Providers;
};

// Made on first use, so that static initialisers in other units can register before this unit's
// own have run.
FRegistry& Registry()
{
    static FRegistry Instance;
    return Instance;
}

void UObjectProcessRegistrants()
{
    for (UClass* Class : std::exchange(Registry().WaitingToBeEntered, {}))
    {
        Class->EnterIntoPackage();
    }
}

void UObjectLoadAllCompiledInDefaultProperties(std::vector<UClass*>& Constructed)
{
    for (const FClassConstructor Constructor : std::exchange(Registry().QueuedConstructors, {}))
    {
        Constructed.push_back(Constructor());
    }
    // A separate loop, so that every class of this batch is constructed before its default objects
    // are made here. Constructed also holds the classes of earlier rounds, for which
    // DefaultObjectOf returns what it has.
    for (UClass* Class : Constructed)
    {
        DefaultObjectOf(*Class);
    }
}

} // namespace

void RegisterDeferredClass(const FDeferredClassRecord& Record, const char16_t* NativeName,
                           std::size_t /*Size*/, std::uint32_t /*Checksum*/)
{
    NoteInJournal("register deferred class", FName(NativeName).Text());
    // Keeps the address only, so the record must live until UClassRegisterAllCompiledInClasses has
    // run it.
    Registry().QueuedRecords.push_back(&Record);
}

void RegisterCompiledInClass(FClassConstructor Constructor, FClassObjectRequest /*Request*/,
                             const char16_t* NativeName, const char16_t* PackageName,
                             bool bIsDynamic, const char16_t* DynamicPath,
                             void (*DynamicSetUp)(UClass&))
{
    if (bIsDynamic || DynamicPath || DynamicSetUp)
    {
        Fatal(FString(NativeName) + u" is a dynamic class, which this engine does not support");
    }
    NoteInJournal("register compiled-in class", NativeName);

    const FName ClassName(ReflectedName(NativeName));
    // AActor in /Script/Engine is provided as /Script/Engine.Actor and
    // /Script/Engine.Default__Actor, both by the same constructor.
    for (const FName Provided : {ClassName, DefaultObjectName(ClassName.Text())})
    {
        Registry().Providers[FName(FString(PackageName) + u"." + Provided.Text())] = Constructor;
    }
    Registry().QueuedConstructors.push_back(Constructor);
}

void MakeClassObject(UClass*& Cache, const FClassObjectArguments& Arguments)
{
    NoteInJournal("make class object", Arguments.Name);
    Cache = &UClass::Create(FName(Arguments.Name), FName(Arguments.PackageName));
    Cache->ConfigCategory = Arguments.ConfigCategory;
    Cache->Constructor = Arguments.Constructor;
    Cache->Size = Arguments.Size;
    Cache->Marks = Arguments.Marks;
    Cache->Base = Arguments.Base;
    Cache->Within = Arguments.Within;
    Registry().WaitingToBeEntered.push_back(Cache);
    Arguments.RegisterNatives();
}

void RegisterNativeFunctions(UClass* Class, TTable<FNativeFunction> Table)
{
    for (const FNativeFunction& Row : Table)
    {
        const FName Name = FName::FromUtf8(Row.Name);
        NoteInJournal("register native", Name.Text());
        Class->NativeTable.emplace_back(Name, Row.EntryPoint);
    }
}

void ConstructClass(UClass*& Cache, const FClassDescription& Description)
{
    if (Cache && Cache->IsConstructed())
    {
        NoteInJournal("refuse to construct again", Cache->Name.Text());
        return;
    }
    for (const FDependency Dependency : Description.Dependencies)
    {
        Dependency();
    }
    Cache = Description.ClassObject();
    UClass& Class = *Cache;
    // Tested again, because a dependency may have constructed this class, or it may have been
    // reached through another cache.
    if (Class.IsConstructed())
    {
        return;
    }

    // Comes before the function requests, since ConstructFunction asks for the owner, which can
    // lead back to this function.
    Class.BeginConstruction();
    Class.Description = &Description;
    // Adds to the marks that the class already has: Native (128) with Abstract (32) makes 160.
    Class.Marks = Class.Marks | Description.Marks |
                  (Description.bAbstract ? EClassMarks::Abstract : EClassMarks::None);
    for (const FListedFunction& Row : Description.Functions)
    {
        Class.Functions[FName::FromUtf8(Row.Name)] = Row.Request();
    }
    if (Description.ConfigCategory)
    {
        Class.ConfigCategory = FString::FromUtf8(Description.ConfigCategory);
    }
}

void ConstructFunction(UFunction*& Cache, const FFunctionDescription& Description)
{
    NoteInJournal("construct function", FString::FromUtf8(Description.Name));
    // Comes before the test of Cache: the owner's own list may request this function, and testing
    // earlier would make it twice.
    UClass* Owner = Description.Owner();
    if (!Cache) // Constructing the owner may have made it.
    {
        Cache = &Owner->MakeFunction(Description);
    }
}

void ConstructPackage(UPackage*& Cache, const FPackageRecord& Record)
{
    const FName Name = FName::FromUtf8(Record.Name);
    if (Cache)
    {
        NoteInJournal("refuse to construct again", Name.Text());
        return;
    }
    NoteInJournal("construct package", Name.Text());
    Cache = UPackage::Find(Name);
    if (!Cache)
    {
        Fatal(FString(u"No class has been entered into the package ") + Name.Text());
    }
    Cache->Flags = Cache->Flags | Record.Flags;
    Cache->Guid = {Record.Checksums[0], Record.Checksums[1], 0, 0};
    // Run when Cache is set, so an object that asks for this package again ends at the early
    // return above instead of recursing without end.
    for (const FDependency Object : Record.Objects)
    {
        Object();
    }
}

void UClassRegisterAllCompiledInClasses()
{
    for (const FDeferredClassRecord* Record : std::exchange(Registry().QueuedRecords, {}))
    {
        Record->Register();
    }
}

void UObjectBaseInit()
{
    UObjectProcessRegistrants();
}

std::vector<UClass*> ProcessNewlyLoadedUObjects()
{
    UClassRegisterAllCompiledInClasses();
    std::vector<UClass*> Constructed;
    // Constructing a class can request another class object for the first time, such as its
    // base's. That one then waits to be entered even when no constructor is left, so both queues
    // must be empty to finish.
    while (!Registry().WaitingToBeEntered.empty() || !Registry().QueuedConstructors.empty())
    {
        UObjectProcessRegistrants();
        UObjectLoadAllCompiledInDefaultProperties(Constructed);
    }
    return Constructed;
}

const std::vector<const FDeferredClassRecord*>& QueuedClassRecords()
{
    return Registry().QueuedRecords;
}

FClassConstructor FindProvider(FTextView ObjectPath)
{
    const auto Found = Registry().Providers.find(FName(ObjectPath));
    return Found == Registry().Providers.end() ? nullptr : Found->second;
}
