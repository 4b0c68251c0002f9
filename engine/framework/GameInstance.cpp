/*
 * Passes replay requests on to the optional subsystem, which takes the world by reference, so both
 * must exist before a call goes through.
 */
#include "engine/framework/GameInstance.h"

void UGameInstance::StartRecordingReplay(const FString& ReplayName, const FString& /*FriendlyName*/,
                                         const TArray<FString>& Options,
                                         std::shared_ptr<IAnalyticsProvider> /*Analytics*/)
{
    if (ReplaySubsystem && World)
    {
        ReplaySubsystem->Record(*World, ReplayName, Options);
    }
}

void UGameInstance::StopRecordingReplay()
{
    if (ReplaySubsystem && World)
    {
        UReplaySubsystem::Stop(*World);
    }
}

bool UGameInstance::PlayReplay(const FString& ReplayName, UWorld* InWorld,
                               const TArray<FString>& Options)
{
    UWorld* Target = InWorld ? InWorld : World;
    // The operands run left to right, so a missing subsystem or world gives false before anything
    // is dereferenced.
    return ReplaySubsystem && Target && ReplaySubsystem->Play(*Target, ReplayName, Options);
}
