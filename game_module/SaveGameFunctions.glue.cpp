/*
 * Makes GetMapNames callable from Blueprints. The entry point closes the empty parameter list,
 * runs the C++ function and moves the list into the caller's result storage. The descriptions
 * present that result as an array of strings, and the class table connects both parts to the
 * class.
 */
#include "game_module/SaveGameFunctions.h"
#include "engine/object/Frame.h"
#include "game_module/Glue.h"

struct USaveGameFunctions::FEntryPoints
{
    static void execGetMapNames(UObject* /*Context*/, FFrame& Frame, void* Result)
    {
        // No parameter is taken before closing, since the function has none. The result is
        // assigned and not constructed, so Result must already point to a live array of strings.
        Frame.CloseParameters();
        *static_cast<TArray<FString>*>(Result) = GetMapNames();
    }
};

namespace
{

constexpr FNativeFunction Natives[] = {
    {"GetMapNames", &USaveGameFunctions::FEntryPoints::execGetMapNames},
};

void RegisterSaveGameFunctionsNatives()
{
    RegisterNativeFunctions(USaveGameFunctions::ClassObject(), Natives);
}

// Describes one element inside the array. It is not a parameter of its own, and so carries no
// marks.
constexpr FParameterDescription Element = {"ReturnValue", EParameterKind::String,
                                           EParameterMarks::None};

// The return value stands in the parameter list as well, told apart by its marks, and points to
// Element for the type of its contents.
constexpr FParameterDescription Parameters[] = {
    {"ReturnValue", EParameterKind::Array,
     EParameterMarks::Parameter | EParameterMarks::Out | EParameterMarks::ReturnValue,
     /*ObjectClass=*/nullptr, &Element},
};

constexpr FFunctionDescription GetMapNames = {
    &USaveGameFunctions::ConstructedClass,
    "GetMapNames",
    Glue::LibraryFunctionMarks | EFunctionMarks::Public,
    Parameters,
};

constexpr FListedFunction Functions[] = {Glue::Listed<GetMapNames>};

constexpr Glue::FClassTable Table = {
    Glue::NoCategory,
    EClassMarks::None,
    Functions,
    &RegisterSaveGameFunctionsNatives,
};

} // namespace

UClass* USaveGameFunctions::ClassObject()
{
    return Glue::ClassObject<USaveGameFunctions, Table>();
}

UClass* USaveGameFunctions::ConstructedClass()
{
    return Glue::ConstructedClass<USaveGameFunctions, Table>();
}
