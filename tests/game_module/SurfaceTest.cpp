// The module's contract with its content, written out apart from the module's own tables.

#include "engine/object/Blueprint.h"
#include "game_module/AHUD.h"
#include "game_module/FocusChecker.h"
#include "game_module/ReplaySystem.h"
#include "game_module/SaveGameFunctions.h"
#include "game_module/TarnwickGameModeBase.h"
#include "tests/support/Testing.h"

namespace
{

using C = EClassMarks;
using F = EFunctionMarks;
using P = EParameterMarks;

// One function as its class should list it. Parameters are in the wording that Spell produces, in
// order of declaration.
struct FExpectedFunction
{
    std::string Name;
    EFunctionMarks Marks;
    FTexts Parameters;
};

// One class of the module as content sees it. InheritedMarks holds just the marks shared with the
// base and passed on to Blueprints; the class's own marks are added in the test.
struct FExpectedClass
{
    const std::type_info& NativeType;
    FString Path;
    FString BasePath;
    FString Category;
    EClassMarks InheritedMarks;
    std::vector<FExpectedFunction> Functions;
};

// The marks that the HUD and the game mode both take from their engine bases.
constexpr C Framework =
    C::Configurable | C::Transient | C::NotPlaceable | C::HasInstancedReferences;
constexpr F Library = F::Static | F::Final | F::Native | F::BlueprintCallable;
// Written as Spell would print it, so a change there needs the same change here.
constexpr char Instance[] = "instance: /Script/Engine.GameInstance, parameter";
constexpr char Replayname[] = "Replayname: string, parameter";

// clang-format off
const FExpectedClass Surface[] = {
    {typeid(AAHUD), u"/Script/Tarnwick.AHUD",
     u"/Script/Engine.HUD", u"Game", Framework, {}},
    {typeid(UFocusChecker), u"/Script/Tarnwick.FocusChecker",
     u"/Script/Engine.SceneComponent", u"Engine",
     C::Configurable | C::DefaultToInstanced | C::HasInstancedReferences, {
        {"WindowFocusChange", F::Public | F::Event | F::BlueprintImplemented | F::BlueprintCallable,
         {"focused: bool, parameter"}},
    }},
    {typeid(ATarnwickGameModeBase), u"/Script/Tarnwick.TarnwickGameModeBase",
     u"/Script/Engine.GameModeBase", u"Game", Framework, {}},
    {typeid(UReplaySystem), u"/Script/Tarnwick.ReplaySystem",
     u"/Script/Engine.BlueprintFunctionLibrary", u"Engine", C::None, {
        {"ReplayPlay",   Library | F::Private, {Instance, Replayname}},
        {"ReplayRecord", Library | F::Private, {Instance, Replayname}},
        {"ReplayStop",   Library | F::Private, {Instance}},
    }},
    {typeid(USaveGameFunctions), u"/Script/Tarnwick.SaveGameFunctions",
     u"/Script/Engine.BlueprintFunctionLibrary", u"Engine", C::None, {
        {"GetMapNames", Library | F::Public,
         {"ReturnValue: array of (ReturnValue: string), parameter, out, return value"}},
    }},
};
// clang-format on

std::string Spell(const FParameterDescription& Parameter)
{
    // Turns a parameter into one line of text, so that a mismatch can be read in the test output.
    // An array spells its element in brackets, by recursion. The marks come after the brackets, so
    // in "ReturnValue: array of (ReturnValue: string), parameter, out, return value" they belong
    // to the array, and the element has none.
    std::string Text = std::string(Parameter.Name) + ": ";
    switch (Parameter.Kind)
    {
    case EParameterKind::Bool:
        Text += "bool";
        break;
    case EParameterKind::Float:
        Text += "float";
        break;
    case EParameterKind::Object:
        Text += ToUtf8(Parameter.ObjectClass()->Path());
        break;
    case EParameterKind::String:
        Text += "string";
        break;
    case EParameterKind::Array:
        Text += "array of (" + Spell(*Parameter.Element) + ")";
        break;
    }
    Text += HasMarks(Parameter.Marks, P::Parameter) ? ", parameter" : "";
    Text += HasMarks(Parameter.Marks, P::Out) ? ", out" : "";
    Text += HasMarks(Parameter.Marks, P::ReturnValue) ? ", return value" : "";
    return Text;
}

void CheckFunction(const UClass& Owner, const FExpectedFunction& Expected)
{
    SCOPED_TRACE(Expected.Name);
    const UFunction* Function = Owner.FindFunction(FName::FromUtf8(Expected.Name));
    // Leaves only this helper, so the caller goes on to the next function.
    ASSERT_NE(Function, nullptr);
    EXPECT_EQ(ToUtf8(Function->Path()), ToUtf8(Owner.Path()) + "." + Expected.Name);
    EXPECT_EQ(Function->Description.Marks, Expected.Marks);
    // Holds in both directions: a native function has a body, and the Blueprint event
    // WindowFocusChange has none.
    EXPECT_EQ(Function->Body != nullptr, HasMarks(Expected.Marks, F::Native));

    FTexts Parameters;
    for (const FParameterDescription& Parameter : Function->Description.Parameters)
    {
        Parameters.push_back(Spell(Parameter));
    }
    EXPECT_EQ(Parameters, Expected.Parameters);
}

TEST(Surface, PackageHoldsTheClassesAndNothingElse)
{
    const UPackage* Package = UPackage::Find(FName(u"/Script/Tarnwick"));
    ASSERT_NE(Package, nullptr);
    EXPECT_EQ(Package->Outer, nullptr);
    // Compares the number itself, so giving the flag another value fails here even if the code
    // still agrees with itself.
    EXPECT_EQ(static_cast<std::uint32_t>(Package->Flags), 0x10U);
    EXPECT_THAT(Package->Guid, ElementsAre(testing::Ne(0U), testing::Ne(0U), 0U, 0U));
    // The other tests look up each listed class by path, so an equal count leaves no room for an
    // extra one.
    EXPECT_EQ(Package->Classes.size(), std::size(Surface));

    // The module's class is AHUD and the engine's is HUD, and neither may appear under the other's
    // package.
    EXPECT_EQ(UClass::Find(u"/Script/Tarnwick.HUD"), nullptr);
    EXPECT_EQ(UClass::Find(u"/Script/Engine.AHUD"), nullptr);
}

TEST(Surface, ClassesHaveTheirBasesMarksAndCategories)
{
    for (const FExpectedClass& Expected : Surface)
    {
        SCOPED_TRACE(ToUtf8(Expected.Path));
        const UClass& Class = LoadClass(Expected.Path);
        EXPECT_EQ(Class.Base, &LoadClass(Expected.BasePath));
        EXPECT_EQ(Class.Within, &LoadClass(u"/Script/CoreUObject.Object"));

        // The C++ type is the class's own, and not its base's.
        const UObject& Default = *Class.DefaultObject;
        // Through a reference to a polymorphic object, typeid gives the type of the actual object.
        // With a pointer it would give the declared type.
        EXPECT_EQ(typeid(Default), Expected.NativeType);

        // Adds the three marks that each of these classes has for itself. Constructed is left out
        // because the description lacks it; only the finished class has it.
        const C Marks = Expected.InheritedMarks | C::Exported | C::Native | C::MatchedSerialiser;
        EXPECT_EQ(Class.Description->Marks, Marks);
        EXPECT_EQ(Class.Marks, Marks | C::Constructed);
        // Checks the expectation against the base as well, so the table can't drift from what the
        // engine class really passes on.
        EXPECT_EQ(Class.Base->Marks & C::Inherited, Expected.InheritedMarks);

        EXPECT_EQ(Class.ConfigCategory, Expected.Category);
        // Only a configurable class names a category in its description. ReplaySystem is not one,
        // so its "Engine" comes from elsewhere.
        EXPECT_EQ(Class.Description->ConfigCategory != nullptr, HasMarks(Marks, C::Configurable));
    }
}

TEST(Surface, FunctionsHaveTheirMarksAndParameters)
{
    for (const FExpectedClass& Expected : Surface)
    {
        SCOPED_TRACE(ToUtf8(Expected.Path));
        const UClass& Class = LoadClass(Expected.Path);
        // Together with finding each expected function, an equal count rules out extra ones.
        EXPECT_EQ(Class.Functions.size(), Expected.Functions.size());
        for (const FExpectedFunction& Function : Expected.Functions)
        {
            CheckFunction(Class, Function);
        }
    }
}

TEST(Surface, BlueprintsInheritOnlyTheInheritedMarks)
{
    for (const FExpectedClass& Expected : Surface)
    {
        // A Blueprint must not pass for native code, so Native and Exported stay behind. One
        // derived from ReplaySystem ends up with Constructed alone.
        EXPECT_EQ(DeriveBlueprint(u"Derived", LoadClass(Expected.Path)).Marks,
                  Expected.InheritedMarks | C::Constructed);
    }
}

TEST(Surface, ConstructorsDoNothingWithoutStorage)
{
    for (const FExpectedClass& Expected : Surface)
    {
        UClass& Class = LoadClass(Expected.Path);
        // The first field is the storage to build in. When it is null, the constructor must return
        // null and not build an object there.
        EXPECT_EQ(Class.Constructor({nullptr, &Class, nullptr, Class.Name}), nullptr);
    }
}

} // namespace
