#pragma once

#include "engine/framework/HUD.h"

/// The rules of a game.
class AGameModeBase : public AActor
{
    REFLECTED_CLASS(AGameModeBase, AActor)

public:
    explicit AGameModeBase(const FObjectInitializer& Initializer) : Super(Initializer) {}

    /// The class of a player's HUD.
    UClass* HUDClass = AHUD::ConstructedClass();
};
