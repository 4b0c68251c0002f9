#pragma once

#include "engine/framework/ActorComponent.h"
#include "game_module/Api.h"

/// Tells its Blueprint when the user switches to or from the game. It never ticks.
///
/// Every begin play subscribes once more, and ending play does not unsubscribe: the calls stop
/// only when the component is destroyed. Content may rely on both.
class TARNWICK_API UFocusChecker : public USceneComponent
{
    REFLECTED_CLASS(UFocusChecker, USceneComponent)

public:
    UFocusChecker();
    ~UFocusChecker() override = default;

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    /// Raised on every activation (true) and deactivation (false) of the application, even when
    /// the state is the same as before.
    BLUEPRINT_EVENT BLUEPRINT_CALLABLE void WindowFocusChange(bool focused);
};
