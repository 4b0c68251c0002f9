#pragma once

// Packages, classes and functions. Each is made once and lasts as long as the engine runs.

#include "engine/object/Descriptions.h"
#include "engine/object/Object.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>

class UPackage : public UObjectBase
{
public:
    explicit UPackage(FName InName) : UObjectBase(InName, nullptr) {}

    /// Null if no class has been entered into a package of that name.
    static UPackage* Find(FName PackageName);
    static UPackage& FindOrCreate(FName PackageName);

    EPackageFlags Flags = EPackageFlags::None;
    std::array<std::uint32_t, 4> Guid{};
    std::map<FName, UClass*> Classes;
};

struct FParameter
{
    const FParameterDescription* Description;
    UClass* ObjectClass; ///< Of an object reference only.
    std::size_t Offset;  ///< In the function's parameter record.
};

/// Its outer is the class that owns it.
class UFunction : public UObjectBase
{
public:
    /// Lays out the parameter record, and binds a native function to its entry point. One whose
    /// name is not in the owner's native table is left without a body.
    UFunction(UClass& Owner, const FFunctionDescription& InDescription);

    const FFunctionDescription& Description;
    std::vector<FParameter> Inputs;
    std::optional<FParameter> Result;
    std::function<std::remove_pointer_t<FEntryPoint>> Body;
};

/// Its outer is its package, once it has been entered there.
class UClass : public UObjectBase
{
public:
    static UClass& Create(FName InName, FName InPackageName);
    UClass(FName InName, FName InPackageName);

    /// Null for a path that names no entered class. A path is the package, a dot and the name.
    static UClass* Find(FTextView ClassPath);

    /// True of the class itself, too.
    bool DerivesFrom(const UClass& Other) const;

    /// Searches this class, then its bases. Null if none has the function.
    UFunction* FindFunction(FName FunctionName) const;

    /// Makes a function that this class owns. It can't be found until it is entered in Functions.
    UFunction& MakeFunction(const FFunctionDescription& FunctionDescription);

    /// Does nothing if the class has been entered already.
    void EnterIntoPackage();

    /// Enters the class, takes over the base's inherited marks, and marks it constructed.
    void BeginConstruction();
    bool IsConstructed() const { return HasMarks(Marks, EClassMarks::Constructed); }

    const FName PackageName;
    bool bIsBlueprint = false;
    UClass* Base = nullptr;
    UClass* Within = nullptr;
    EClassMarks Marks = EClassMarks::None;
    FString ConfigCategory;
    std::size_t Size = 0;
    FObjectConstructor Constructor = nullptr;
    UObject* DefaultObject = nullptr;
    const FClassDescription* Description = nullptr; ///< Of a module's class only.
    std::vector<std::pair<FName, FEntryPoint>> NativeTable;
    std::map<FName, UFunction*> Functions;

private:
    std::deque<UFunction> OwnedFunctions;
};
