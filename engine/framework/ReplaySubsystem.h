#pragma once

#include "engine/core/Array.h"
#include "engine/core/Text.h"

#include <optional>

class IReplayStreamer;
class UWorld;

/// The project's choice of maps.
struct UGameMapsSettings
{
    static constexpr const char16_t* GameDefaultMap = u"Entry";
};

/// What the command line has to say about replays.
struct FReplaySettings
{
    bool bRefuseToRecord = false;
    std::optional<FString> StreamerName; ///< Takes precedence over a caller's option.
};

/// Moves a world between being idle, recording and playing. An option is "Key=Value".
class UReplaySubsystem
{
public:
    explicit UReplaySubsystem(FReplaySettings InSettings) : Settings(std::move(InSettings)) {}

    /// Refused during a playback; ends an earlier recording. "%m" stands for the map's name.
    void Record(UWorld& World, const FString& Name, const TArray<FString>& Options) const;

    /// Ends whatever is in progress, even if the replay is then not found. Loads the recorded map,
    /// unless the option "LevelPrefixOverride" keeps the playback inside the current one.
    bool Play(UWorld& World, const FString& Name, const TArray<FString>& Options) const;

    /// Ends whatever is in progress. After a playback the world travels to the default map.
    static void Stop(UWorld& World);

private:
    IReplayStreamer* ChooseStreamer(const TArray<FString>& Options) const;

    FReplaySettings Settings;
};
