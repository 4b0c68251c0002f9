#pragma once

#include "engine/object/Object.h"

struct FComponentTick
{
    /// While this is false the component is never ticked, whether its tick is enabled or not.
    bool bCanEverTick = true;
    bool bIsEnabled = true;
};

/// A part of an actor, which is its outer.
class UActorComponent : public UObject
{
    REFLECTED_CLASS(UActorComponent, UObject)

public:
    explicit UActorComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}

    /// Raises ReceiveBeginPlay in a Blueprint class, then marks the component as having begun.
    virtual void BeginPlay();

    /// Raises ReceiveTick in a Blueprint class.
    virtual void Tick(float DeltaSeconds);

    virtual void EndPlay() { bHasBegunPlay = false; }
    bool HasBegunPlay() const { return bHasBegunPlay; }

    void SetComponentTickEnabled(bool bEnabled) { PrimaryComponentTick.bIsEnabled = bEnabled; }
    bool ShouldTick() const;

    FComponentTick PrimaryComponentTick;

private:
    bool bHasBegunPlay = false;
};

/// A component with a place in the scene. The stand-in has no scene, so it adds nothing.
class USceneComponent : public UActorComponent
{
    REFLECTED_CLASS(USceneComponent, UActorComponent)

public:
    explicit USceneComponent(const FObjectInitializer& Initializer) : Super(Initializer) {}
};
