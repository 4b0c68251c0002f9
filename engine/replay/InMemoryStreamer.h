#pragma once

#include "engine/replay/ReplayStreamer.h"

/// Keeps replays in memory until the engine shuts down. Names match in any ASCII letter case, a
/// recording replaces the replay of its name, and one without a name is given a unique one.
class FInMemoryStreamer final : public IReplayStreamer
{
public:
    /// Makes the module "InMemoryNetworkReplayStreaming" known to the module manager.
    static void RegisterModule();

    FString StartRecording(const FString& Name, const FString& MapName) override;
    void FinishRecording(const FString& Name) override;
    const FReplay* Find(const FString& Name) const override;

private:
    std::map<std::u16string, FReplay> ByLowerCaseName;
};
