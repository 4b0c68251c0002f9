/*
 * Lets content look up, derive and extend classes and call their functions by name. A derived
 * class copies what its base needs to construct an object, and an event's implementation goes into
 * the class's own function map, where lookup finds it ahead of the base's version. Calls are
 * checked for permission and then run through a frame.
 */
#include "engine/object/Blueprint.h"

#include "engine/core/Console.h"

UClass& LoadClass(FTextView ClassPath)
{
    UClass* Class = UClass::Find(ClassPath);
    if (!Class)
    {
        Fatal(FString(u"Failed to find class ") + ClassPath);
    }
    return *Class;
}

UClass& DeriveBlueprint(FTextView Name, UClass& Base)
{
    UClass& Blueprint = UClass::Create(FName(Name), FName(u"/Game"));
    Blueprint.bIsBlueprint = true;
    Blueprint.Base = &Base;
    Blueprint.Within = Base.Within;
    Blueprint.ConfigCategory = Base.ConfigCategory;
    Blueprint.Size = Base.Size;
    Blueprint.Constructor = Base.Constructor;
    // Comes after the fields are set: entering the package reads bIsBlueprint, so as not to flag
    // the package as compiled in, and the inherited marks are taken from Base.
    Blueprint.BeginConstruction();
    return Blueprint;
}

void ImplementEvent(UClass& Blueprint, FTextView EventName, FGraph Graph)
{
    const UFunction* Event = Blueprint.FindFunction(FName(EventName));
    if (!Event || !HasMarks(Event->Description.Marks, EFunctionMarks::BlueprintImplemented))
    {
        Fatal(Blueprint.Path() + u" has no event " + EventName + u" to implement");
    }
    // Sharing the event's description keeps its name, parameters and marks, so a class derived
    // from this one can implement the event again.
    UFunction& Implementation = Blueprint.MakeFunction(Event->Description);
    Implementation.Body = [Graph = std::move(Graph)](UObject* Self, FFrame& Frame, void* /*Result*/)
    { Graph(*Self, Frame); };
    Blueprint.Functions[Implementation.Name] = &Implementation;
}

void CallFunction(UObject& Target, FTextView FunctionName, const std::vector<FArgument>& Arguments,
                  void* Result)
{
    // Lookup starts at the target's own class, so an implementation further down the hierarchy is
    // the one whose marks are checked.
    const UFunction& Function = *Target.FindFunctionStrictly(FName(FunctionName));
    if (!HasMarks(Function.Description.Marks, EFunctionMarks::BlueprintCallable))
    {
        Fatal(Function.Path() + u" can't be called from a Blueprint");
    }
    FFrame::RunOnBytecode(Target, Function, Arguments, Result);
}
