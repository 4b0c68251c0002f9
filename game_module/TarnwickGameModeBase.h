#pragma once

#include "engine/framework/GameModeBase.h"
#include "game_module/Api.h"

/// The base of the game's modes. It leaves HUDClass at the engine's HUD: content that wants AAHUD
/// selects it itself.
class TARNWICK_API ATarnwickGameModeBase : public AGameModeBase
{
    REFLECTED_CLASS(ATarnwickGameModeBase, AGameModeBase)

public:
    explicit ATarnwickGameModeBase(const FObjectInitializer& Initializer);
    ~ATarnwickGameModeBase() override = default;
};
