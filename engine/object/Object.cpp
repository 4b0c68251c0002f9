/*
 * Makes objects, keeps them in one table and destroys them. NewObject and DefaultObjectOf both go
 * through MakeObject, which shows the constructor its initializer and then gives the finished
 * object a place and a serial. ResolveObject checks both before it returns a pointer. Destruction
 * takes two steps: UObject::Destroy only marks the object, and CollectGarbage later deletes it and
 * frees its place for reuse.
 */
#include "engine/object/Object.h"

#include "engine/core/Console.h"
#include "engine/core/Journal.h"
#include "engine/object/Frame.h"
#include "engine/object/Registration.h"

#include <memory>
#include <utility>

namespace
{

struct FObjectTable
{
    std::vector<std::unique_ptr<UObject>> Places;
    std::vector<std::size_t> Vacant;
    std::uint64_t LastSerial = 0;
};

FObjectTable& ObjectTable()
{
    static FObjectTable Table;
    return Table;
}

const FObjectInitializer* CurrentInitializer = nullptr;

UObject& MakeObject(UClass& Class, UObjectBase* Outer, FName Name)
{
    const FObjectInitializer Initializer{GAllocator->Allocate(Class.Size), &Class, Outer, Name};
    // A constructor may make further objects, so the enclosing initializer is put back afterwards,
    // not cleared.
    const FObjectInitializer* Enclosing = std::exchange(CurrentInitializer, &Initializer);
    UObject* Object = Class.Constructor(Initializer);
    CurrentInitializer = Enclosing;
    if (!Object)
    {
        Fatal(u"No memory is left for an object of " + Class.Path());
    }

    FObjectTable& Table = ObjectTable();
    if (Table.Vacant.empty())
    {
        // The new place's index is its position, so the size is read before the table grows: with
        // 3 places taken, 3 is pushed and the fourth place is added.
        Table.Vacant.push_back(Table.Places.size());
        Table.Places.emplace_back();
    }
    // Set only after the constructor has returned. An Id copied during construction still has
    // serial 0, which resolves to nothing.
    Object->Id = {Table.Vacant.back(), ++Table.LastSerial};
    Table.Vacant.pop_back();
    Table.Places[Object->Id.Index].reset(Object);
    return *Object;
}

} // namespace

FString UObjectBase::Path() const
{
    return (Outer ? Outer->Path() + u"." : FString()) + Name.Text();
}

const FObjectInitializer& FObjectInitializer::Current()
{
    if (!CurrentInitializer)
    {
        Fatal(u"An object is being constructed outside the object system");
    }
    return *CurrentInitializer;
}

UClass* UObject::ClassObject()
{
    static UClass* Cache = nullptr;
    if (!Cache)
    {
        MakeClassObject(Cache, {u"/Script/CoreUObject", ReflectedName(NativeName), [] {}, u"Engine",
                                &ConstructObject<UObject>, sizeof(UObject),
                                EClassMarks::Native | EClassMarks::Abstract, nullptr, nullptr});
    }
    return Cache;
}

UClass* UObject::ConstructedClass()
{
    UClass* Root = ClassObject();
    if (!Root->IsConstructed())
    {
        Root->BeginConstruction();
    }
    return Root;
}

UObject::UObject(const FObjectInitializer& Initializer)
    : UObjectBase(Initializer.Name, Initializer.Outer), Class(Initializer.Class)
{
}

UFunction* UObject::FindFunctionStrictly(FName FunctionName) const
{
    UFunction* Function = Class->FindFunction(FunctionName);
    if (!Function)
    {
        const FString FullName = FString(Class->Name.Text()) + u" " + Path();
        Fatal(FString(u"Failed to find function ") + FunctionName.Text() + u" in " + FullName);
    }
    return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parameters)
{
    if (!bMarkedForDestruction)
    {
        FFrame::RunOnRecord(*this, *Function, Parameters);
    }
}

UObject& NewObject(UClass& Class, const UClass& Expected, UObjectBase* Outer)
{
    if (HasMarks(Class.Marks, EClassMarks::Abstract) || !Class.DerivesFrom(Expected))
    {
        Fatal(Class.Path() + u" is not a concrete subclass of " + Expected.Path());
    }
    // The object takes the class's name as it is, so two objects of one class in one outer have
    // the same path.
    return MakeObject(Class, Outer, Class.Name);
}

FName DefaultObjectName(FTextView ClassName)
{
    return FName(FString(u"Default__") + ClassName);
}

UObject& DefaultObjectOf(UClass& Class)
{
    if (!Class.DefaultObject)
    {
        NoteInJournal("make default object", Class.Name.Text());
        // Goes round the checks of NewObject, so that an abstract class gets a default object too.
        Class.DefaultObject = &MakeObject(Class, Class.Outer, DefaultObjectName(Class.Name.Text()));
    }
    return *Class.DefaultObject;
}

UObject* ResolveObject(FObjectId Id)
{
    const auto& Places = ObjectTable().Places;
    UObject* Object = Id.Index < Places.size() ? Places[Id.Index].get() : nullptr;
    // After {2, 7} is destroyed and its place is given to {2, 9}, the old id finds serial 9 and
    // yields null.
    const bool bAlive =
        Object && Object->Id.Serial == Id.Serial && !Object->IsMarkedForDestruction();
    return bAlive ? Object : nullptr;
}

void CollectGarbage()
{
    FObjectTable& Table = ObjectTable();
    for (std::unique_ptr<UObject>& Place : Table.Places)
    {
        if (Place && Place->IsMarkedForDestruction())
        {
            // Places never shrinks, so the other indices stay valid. The index is read before the
            // reset, which deletes the object that holds it.
            Table.Vacant.push_back(Place->Id.Index);
            Place.reset();
        }
    }
}
