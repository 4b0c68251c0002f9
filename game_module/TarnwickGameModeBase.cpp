/*
 * Hands construction on to the engine's game mode base and changes no default.
 */
#include "game_module/TarnwickGameModeBase.h"

ATarnwickGameModeBase::ATarnwickGameModeBase(const FObjectInitializer& Initializer)
    : Super(Initializer)
{
}
