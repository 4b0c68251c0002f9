/*
 * Passes each stage of play on to the actors, which the world holds through a weak list. A flag
 * records whether play is under way, and decides if a newly spawned actor begins at once.
 */
#include "engine/framework/World.h"

UWorld::~UWorld()
{
    Actors.ForEach([](AActor& Actor) { Actor.Destroy(); });
}

AActor& UWorld::SpawnActor(UClass& ActorClass)
{
    auto& Actor = NewObject<AActor>(ActorClass);
    Actors.Add(Actor);
    if (bHasBegunPlay)
    {
        Actor.BeginPlay();
    }
    return Actor;
}

void UWorld::BeginPlay()
{
    // Set before the loop, so that an actor spawned from another's BeginPlay takes the immediate
    // path in SpawnActor.
    bHasBegunPlay = true;
    Actors.ForEach([](AActor& Actor) { Actor.BeginPlay(); });
}

void UWorld::Tick(float DeltaSeconds)
{
    Actors.ForEach([DeltaSeconds](AActor& Actor) { Actor.TickComponents(DeltaSeconds); });
}

void UWorld::EndPlay()
{
    bHasBegunPlay = false;
    Actors.ForEach([](AActor& Actor) { Actor.EndPlay(); });
}

FString UWorld::DescribeReplayState() const
{
    if (!ReplayDriver)
    {
        return u"idle";
    }
    return (ReplayDriver->IsPlaying() ? u"playing " : u"recording ") + ReplayDriver->ReplayName;
}
