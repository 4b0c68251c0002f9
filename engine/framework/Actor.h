#pragma once

#include "engine/framework/ActorComponent.h"
#include "engine/object/Weak.h"

class AActor : public UObject
{
    REFLECTED_CLASS(AActor, UObject)

public:
    explicit AActor(const FObjectInitializer& Initializer) : Super(Initializer) {}

    /// The component begins play with the actor, or at once if the actor has begun.
    UActorComponent& AddComponent(UClass& ComponentClass);

    /// Lets the components begin play, then raises ReceiveBeginPlay.
    virtual void BeginPlay();

    void TickComponents(float DeltaSeconds);

    /// Ends the components' play. Nothing is destroyed.
    void EndPlay();

    /// Destroys the components too.
    void Destroy() override;

private:
    TWeakList<UActorComponent> Components;
    bool bHasBegunPlay = false;
};
