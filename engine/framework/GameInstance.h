#pragma once

#include "engine/framework/ReplaySubsystem.h"
#include "engine/object/Object.h"

#include <memory>

class IAnalyticsProvider;

/// The running game. Its replay operations forward to its replay subsystem, and do nothing when
/// it has no subsystem or no world.
class UGameInstance : public UObject
{
    REFLECTED_CLASS(UGameInstance, UObject)

public:
    explicit UGameInstance(const FObjectInitializer& Initializer) : Super(Initializer) {}

    /// The stand-in has no use for the friendly name or the analytics provider.
    virtual void StartRecordingReplay(const FString& ReplayName, const FString& FriendlyName,
                                      const TArray<FString>& Options,
                                      std::shared_ptr<IAnalyticsProvider> Analytics);

    /// Ends a playback as well as a recording.
    virtual void StopRecordingReplay();

    /// Returns whether playback started. A null world stands for this instance's own.
    virtual bool PlayReplay(const FString& ReplayName, UWorld* InWorld,
                            const TArray<FString>& Options);

    UWorld* World = nullptr;
    std::optional<UReplaySubsystem> ReplaySubsystem;
};
