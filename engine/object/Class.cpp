/*
 * Stores packages, classes and functions in containers that don't move their elements as they
 * grow, so the raw pointers between them stay valid. A class starts outside its package and is
 * entered at the latest when its construction begins; from then on it can be found by path. A
 * function works out its parameter record and native body once, as it is made, and can be looked
 * up by name when its class lists it.
 */
#include "engine/object/Class.h"

#include "engine/core/Journal.h"

#include <algorithm>

namespace
{

std::map<FName, UPackage>& Packages()
{
    // Made on first use, so code that runs during static initialisation can call this whatever the
    // order of the source files.
    static std::map<FName, UPackage> All;
    return All;
}

struct FLayout
{
    std::size_t Size;
    std::size_t Alignment;
};

template <typename T>
constexpr FLayout Layout{sizeof(T), alignof(T)};

FLayout LayoutOf(EParameterKind Kind)
{
    switch (Kind)
    {
    case EParameterKind::Bool:
        return Layout<bool>;
    case EParameterKind::Float:
        return Layout<float>;
    case EParameterKind::Object:
        return Layout<void*>;
    case EParameterKind::String:
        return Layout<FString>;
    case EParameterKind::Array:
        break;
    }
    // An array gets the layout of an array of strings, whatever its element is.
    return Layout<TArray<FString>>;
}

} // namespace

UPackage* UPackage::Find(FName PackageName)
{
    const auto Found = Packages().find(PackageName);
    return Found == Packages().end() ? nullptr : &Found->second;
}

UPackage& UPackage::FindOrCreate(FName PackageName)
{
    // An existing package is returned as it is, with its flags and classes untouched.
    return Packages().try_emplace(PackageName, PackageName).first->second;
}

UFunction::UFunction(UClass& Owner, const FFunctionDescription& InDescription)
    : UObjectBase(FName::FromUtf8(InDescription.Name), &Owner), Description(InDescription)
{
    std::size_t End = 0;
    for (const FParameterDescription& Declared : Description.Parameters)
    {
        const auto [Size, Alignment] = LayoutOf(Declared.Kind);
        // Rounds End up to the next multiple of the alignment. For a bool followed by a 4-byte
        // float, End is 1, so the offset is (1 + 3) / 4 * 4 = 4 and End becomes 8.
        const std::size_t Offset = (End + Alignment - 1) / Alignment * Alignment;
        End = Offset + Size;

        // The request returns a complete class, so making a function can construct the classes
        // that its parameters refer to.
        UClass* ObjectClass = Declared.ObjectClass ? Declared.ObjectClass() : nullptr;
        const FParameter Parameter{&Declared, ObjectClass, Offset};
        // The result has a place in the same record, but is kept apart from the inputs.
        if (HasMarks(Declared.Marks, EParameterMarks::ReturnValue))
        {
            Result = Parameter;
        }
        else
        {
            Inputs.push_back(Parameter);
        }
    }

    // The lookup happens only here, so the owner's native table must be filled before the function
    // is made. A row added later doesn't reach it.
    const auto Row = std::find_if(Owner.NativeTable.begin(), Owner.NativeTable.end(),
                                  [this](const auto& Entry) { return Entry.first == Name; });
    if (HasMarks(Description.Marks, EFunctionMarks::Native) && Row != Owner.NativeTable.end())
    {
        Body = Row->second;
    }
}

UClass& UClass::Create(FName InName, FName InPackageName)
{
    // Growing a deque at its end leaves references to its elements valid, and nothing here removes
    // one.
    static std::deque<UClass> All;
    return All.emplace_back(InName, InPackageName);
}

UClass::UClass(FName InName, FName InPackageName)
    : UObjectBase(InName, nullptr), PackageName(InPackageName)
{
}

UClass* UClass::Find(FTextView ClassPath)
{
    // The first dot divides the path: "/Game.Door" means the class "Door" in the package "/Game".
    // Without a dot, the whole path is looked up as a package, and the test below then returns
    // null.
    const std::size_t Dot = ClassPath.find(u'.');
    const UPackage* Package = UPackage::Find(FName(ClassPath.substr(0, Dot)));
    if (Dot == FTextView::npos || !Package)
    {
        return nullptr;
    }
    const auto Found = Package->Classes.find(FName(ClassPath.substr(Dot + 1)));
    return Found == Package->Classes.end() ? nullptr : Found->second;
}

bool UClass::DerivesFrom(const UClass& Other) const
{
    return this == &Other || (Base && Base->DerivesFrom(Other));
}

UFunction* UClass::FindFunction(FName FunctionName) const
{
    if (const auto Found = Functions.find(FunctionName); Found != Functions.end())
    {
        return Found->second;
    }
    return Base ? Base->FindFunction(FunctionName) : nullptr;
}

UFunction& UClass::MakeFunction(const FFunctionDescription& FunctionDescription)
{
    return OwnedFunctions.emplace_back(*this, FunctionDescription);
}

void UClass::EnterIntoPackage()
{
    // The outer doubles as the sign that the class has been entered, which is why it is set at the
    // end.
    if (Outer)
    {
        return;
    }
    NoteInJournal("enter class", Name.Text());
    UPackage& Package = UPackage::FindOrCreate(PackageName);
    // Assigns rather than inserts, so a later class of the same name takes over the path. The
    // earlier object lives on for those who hold a pointer to it.
    Package.Classes[Name] = this;
    if (!bIsBlueprint)
    {
        Package.Flags = Package.Flags | EPackageFlags::CompiledIn;
    }
    Outer = &Package;
}

void UClass::BeginConstruction()
{
    EnterIntoPackage();
    NoteInJournal("construct class", Name.Text());
    // The base's marks are copied once, so the base must have received its own by now. Marks that
    // the class already has are kept.
    const EClassMarks Inherited = Base ? Base->Marks & EClassMarks::Inherited : EClassMarks::None;
    Marks = Marks | Inherited | EClassMarks::Constructed;
}
