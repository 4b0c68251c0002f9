/*
 * Forwards construction and begin play unchanged to the engine's HUD.
 */
#include "game_module/AHUD.h"

AAHUD::AAHUD(const FObjectInitializer& Initializer) : Super(Initializer) {}

void AAHUD::BeginPlay()
{
    Super::BeginPlay();
}
