#pragma once

#include "engine/framework/BlueprintFunctionLibrary.h"
#include "game_module/Api.h"

class UGameInstance;

/// Records and plays replays that are held in memory, and so last for one run of the game.
///
/// Each function does nothing when `instance` is null, and leaves it to the engine to report how
/// things went. They are private: Blueprints are their only callers.
class TARNWICK_API UReplaySystem : public UBlueprintFunctionLibrary
{
    REFLECTED_CLASS(UReplaySystem, UBlueprintFunctionLibrary)

    /// Plays the replay back inside the map that is loaded.
    BLUEPRINT_CALLABLE static void ReplayPlay(UGameInstance* instance, FString Replayname);

    /// Starts recording, in place of any replay of that name.
    BLUEPRINT_CALLABLE static void ReplayRecord(UGameInstance* instance, FString Replayname);

    /// Ends a recording or a playback. After a playback the engine travels to the default map.
    BLUEPRINT_CALLABLE static void ReplayStop(UGameInstance* instance);
};
