#pragma once

#include "engine/object/Weak.h"

/// The engine's single UI application. Launch keeps one through an ordinary run, and makes none
/// for a commandlet.
class FSlateApplication
{
public:
    FSlateApplication() { Instance = this; }
    ~FSlateApplication() { Instance = nullptr; }
    FSlateApplication(const FSlateApplication&) = delete;
    FSlateApplication& operator=(const FSlateApplication&) = delete;

    /// Null when there is none.
    static FSlateApplication* Get() { return Instance; }

    /// Raised on every notification, also when the state is the same as before. True means active.
    TWeakEvent<bool>& ActivationEvent() { return Activation; }

    /// Called by the back end when the application has been activated or deactivated.
    void NotifyActivation(bool bActive) { Activation.Broadcast(bActive); }

private:
    static inline FSlateApplication* Instance = nullptr;

    TWeakEvent<bool> Activation;
};

/// Hands the platform's notifications to the Slate application, which must exist, until the user
/// is done with the game. The build chooses the back end that defines it.
void RunBackEnd(FTextView Title);
