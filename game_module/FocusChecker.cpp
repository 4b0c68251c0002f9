/*
 * Binds the component to the application's activation event at begin play, so that each activation
 * or deactivation raises the Blueprint event.
 */
#include "game_module/FocusChecker.h"

#include "engine/application/SlateApplication.h"

UFocusChecker::UFocusChecker() : Super(FObjectInitializer::Current())
{
    PrimaryComponentTick.bCanEverTick = false;
}

void UFocusChecker::BeginPlay()
{
    // The base goes first, so a Blueprint's own begin play runs while this call's binding does not
    // exist yet.
    Super::BeginPlay();

    // A commandlet has no Slate application.
    if (FSlateApplication* Application = FSlateApplication::Get())
    {
        Application->ActivationEvent().AddBinding(this, &UFocusChecker::WindowFocusChange);
    }
}

void UFocusChecker::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}
