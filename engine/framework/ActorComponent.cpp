/*
 * Raises a component's events for Blueprint classes only and decides whether it may tick.
 */
#include "engine/framework/ActorComponent.h"

#include "engine/object/Class.h"

void UActorComponent::BeginPlay()
{
    if (Class->bIsBlueprint)
    {
        static const FName Event(u"ReceiveBeginPlay");
        ProcessEvent(FindFunctionStrictly(Event), nullptr);
    }
    // Set last, so ShouldTick is still false while ReceiveBeginPlay runs.
    bHasBegunPlay = true;
}

void UActorComponent::Tick(float DeltaSeconds)
{
    if (Class->bIsBlueprint)
    {
        static const FName Event(u"ReceiveTick");
        // The float's address serves as the parameter block, so the event must take exactly one
        // float.
        ProcessEvent(FindFunctionStrictly(Event), &DeltaSeconds);
    }
}

bool UActorComponent::ShouldTick() const
{
    return bHasBegunPlay && PrimaryComponentTick.bCanEverTick && PrimaryComponentTick.bIsEnabled;
}
