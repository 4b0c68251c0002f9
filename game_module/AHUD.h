#pragma once

#include "engine/framework/HUD.h"
#include "game_module/Api.h"

/// The base of the game's HUDs. Blueprints know it as "AHUD", and the engine's AHUD as "HUD".
class TARNWICK_API AAHUD : public AHUD
{
    REFLECTED_CLASS(AAHUD, AHUD)

public:
    explicit AAHUD(const FObjectInitializer& Initializer);
    ~AAHUD() override = default;

    void BeginPlay() override;
};
