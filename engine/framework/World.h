#pragma once

#include "engine/framework/Actor.h"
#include "engine/framework/DemoNetDriver.h"

/// The actors at play. A map is only a name here: travelling changes it, and the actors stay.
class UWorld
{
public:
    explicit UWorld(FString InMapName) : MapName(std::move(InMapName)) {}

    /// Destroys the actors.
    ~UWorld();

    /// The actor begins play with the world, or at once if the world has begun.
    AActor& SpawnActor(UClass& ActorClass);

    void BeginPlay();
    void Tick(float DeltaSeconds);
    void EndPlay();

    /// "idle", "recording <name>" or "playing <name>".
    FString DescribeReplayState() const;

    FString MapName;
    std::unique_ptr<UDemoNetDriver> ReplayDriver; ///< Null while idle.

private:
    TWeakList<AActor> Actors;
    bool bHasBegunPlay = false;
};
