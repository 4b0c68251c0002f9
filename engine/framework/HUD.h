#pragma once

#include "engine/framework/Actor.h"

/// The head-up display. The stand-in draws nothing.
class AHUD : public AActor
{
    REFLECTED_CLASS(AHUD, AActor)

public:
    explicit AHUD(const FObjectInitializer& Initializer) : Super(Initializer) {}

    bool bIsVisible = true;
};
