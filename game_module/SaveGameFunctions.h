#pragma once

#include "engine/framework/BlueprintFunctionLibrary.h"
#include "game_module/Api.h"

class TARNWICK_API USaveGameFunctions : public UBlueprintFunctionLibrary
{
    REFLECTED_CLASS(USaveGameFunctions, UBlueprintFunctionLibrary)

public:
    /// The <name> of every "Map_<name>.sav" in the save-game folder, in the file system's order.
    /// Letter case counts, a name may be empty, and a folder is listed like a file.
    ///
    /// Any failure ends the list early, so a folder that is absent or can't be read gives none.
    BLUEPRINT_CALLABLE static TArray<FString> GetMapNames();
};
