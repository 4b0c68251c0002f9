/*
 * Switches a world between idle, recording and playing by replacing the replay driver that the
 * world owns. Starting either activity drops the old driver, then picks a streamer from the
 * settings or the options, and installs a new driver only if that succeeds. Playback also moves
 * the world's map name.
 */
#include "engine/framework/ReplaySubsystem.h"

#include "engine/framework/World.h"

namespace
{

bool IsPlaying(const UWorld& World)
{
    return World.ReplayDriver && World.ReplayDriver->IsPlaying();
}

FString WithMapName(FTextView Name, FTextView MapName)
{
    // The match ignores letter case, so "%M" works too. "Run-%m" on the map "Entry" gives
    // "Run-Entry"; the inserted name is not scanned again.
    constexpr FTextView Placeholder = u"%m";
    std::u16string Result;
    while (!Name.empty())
    {
        const bool bAtPlaceholder = StartsWithIgnoringCase(Name, Placeholder);
        Result += bAtPlaceholder ? MapName : Name.substr(0, 1);
        Name.remove_prefix(bAtPlaceholder ? Placeholder.size() : 1);
    }
    return FString(Result);
}

} // namespace

void UReplaySubsystem::Record(UWorld& World, const FString& Name,
                              const TArray<FString>& Options) const
{
    if (Settings.bRefuseToRecord || IsPlaying(World))
    {
        return;
    }
    // Dropped before the streamer is chosen, so a failed choice leaves the world idle.
    World.ReplayDriver.reset();
    if (IReplayStreamer* Streamer = ChooseStreamer(Options))
    {
        World.ReplayDriver = std::make_unique<UDemoNetDriver>(
            Streamer->StartRecording(WithMapName(Name, World.MapName), World.MapName), Streamer);
    }
}

bool UReplaySubsystem::Play(UWorld& World, const FString& Name,
                            const TArray<FString>& Options) const
{
    World.ReplayDriver.reset();
    const IReplayStreamer* Streamer = ChooseStreamer(Options);
    const FReplay* Replay = Streamer ? Streamer->Find(Name) : nullptr;
    if (!Replay)
    {
        return false;
    }
    if (!FindValue(Options, u"LevelPrefixOverride="))
    {
        World.MapName = Replay->MapName;
    }
    World.ReplayDriver = std::make_unique<UDemoNetDriver>(Name, nullptr);
    return true;
}

void UReplaySubsystem::Stop(UWorld& World)
{
    // Has to come before the reset, because the test reads the driver. After a recording the map
    // name stays.
    if (IsPlaying(World))
    {
        World.MapName = UGameMapsSettings::GameDefaultMap;
    }
    World.ReplayDriver.reset();
}

IReplayStreamer* UReplaySubsystem::ChooseStreamer(const TArray<FString>& Options) const
{
    const FString FromOption = FindValue(Options, u"ReplayStreamerOverride=").value_or(FString());
    return LoadReplayStreamer(Settings.StreamerName.value_or(FromOption));
}
