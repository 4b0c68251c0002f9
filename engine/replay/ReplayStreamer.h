#pragma once

#include "engine/core/ModuleManager.h"

/// The stand-in records no world state, so this is all that a replay holds.
struct FReplay
{
    FString Name;
    FString MapName;
    bool bIsLive; ///< Still being recorded.
};

/// A module that stores replays. A name is data to it, and never an option or a path.
class IReplayStreamer : public IModuleInterface
{
public:
    /// Returns the name under which the replay is stored.
    virtual FString StartRecording(const FString& Name, const FString& MapName) = 0;
    virtual void FinishRecording(const FString& Name) = 0;

    /// Null if there is no such replay.
    virtual const FReplay* Find(const FString& Name) const = 0;
};

/// The streamer module of that name, or else the default one. Null if that is missing too.
IReplayStreamer* LoadReplayStreamer(FTextView ModuleName);
