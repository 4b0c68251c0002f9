#pragma once

#include "engine/framework/ReplaySubsystem.h"

/// What the game's arguments ask for. A switch may be in any letter case, and unknown ones are
/// ignored.
struct FCommandLine
{
    /// The arguments, without the program's own name.
    static FCommandLine Parse(const TArray<FString>& Arguments);

    /// The base name of the project file, if the first argument is one.
    std::optional<FString> ProjectName;
    bool bIsCommandlet = false;
    FReplaySettings Replays;
};
