/*
 * Passes an actor's life cycle on to its components. The flag bHasBegunPlay decides whether a new
 * component begins at once or waits for BeginPlay.
 */
#include "engine/framework/Actor.h"

UActorComponent& AActor::AddComponent(UClass& ComponentClass)
{
    auto& Component = NewObject<UActorComponent>(ComponentClass, this);
    Components.Add(Component);
    if (bHasBegunPlay)
    {
        Component.BeginPlay();
    }
    return Component;
}

void AActor::BeginPlay()
{
    // Set before the event, so that a component added by a ReceiveBeginPlay handler begins at
    // once.
    bHasBegunPlay = true;
    Components.ForEach([](UActorComponent& Component) { Component.BeginPlay(); });

    static const FName Event(u"ReceiveBeginPlay");
    ProcessEvent(FindFunctionStrictly(Event), nullptr);
}

void AActor::TickComponents(float DeltaSeconds)
{
    Components.ForEach(
        [DeltaSeconds](UActorComponent& Component)
        {
            if (Component.ShouldTick())
            {
                Component.Tick(DeltaSeconds);
            }
        });
}

void AActor::EndPlay()
{
    bHasBegunPlay = false;
    Components.ForEach([](UActorComponent& Component) { Component.EndPlay(); });
}

void AActor::Destroy()
{
    // The components go first, while their outer has not yet been destroyed.
    Components.ForEach([](UActorComponent& Component) { Component.Destroy(); });
    Super::Destroy();
}
