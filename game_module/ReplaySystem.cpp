/*
 * Passes requests to play, record and stop replays on to the game instance. Playing and recording
 * both add the option that selects the in-memory streamer, so that a replay is looked for where it
 * was stored.
 */
#include "game_module/ReplaySystem.h"

#include "engine/framework/GameInstance.h"

namespace
{

// The text after the equals sign must equal the module name that FInMemoryStreamer::RegisterModule
// registers.
constexpr char16_t InMemory[] = u"ReplayStreamerOverride=InMemoryNetworkReplayStreaming";
constexpr char16_t InDuplicatedLevels[] = u"LevelPrefixOverride=1";

} // namespace

// NOLINTBEGIN(performance-unnecessary-value-param): Blueprints know the name as a value.

void UReplaySystem::ReplayPlay(UGameInstance* instance, FString Replayname)
{
    if (instance)
    {
        instance->PlayReplay(Replayname, /*InWorld=*/nullptr, {InMemory, InDuplicatedLevels});
    }
}

void UReplaySystem::ReplayRecord(UGameInstance* instance, FString Replayname)
{
    if (instance)
    {
        instance->StartRecordingReplay(Replayname, /*FriendlyName=*/{}, {InMemory},
                                       /*Analytics=*/nullptr);
    }
}

// NOLINTEND(performance-unnecessary-value-param)

void UReplaySystem::ReplayStop(UGameInstance* instance)
{
    if (instance)
    {
        instance->StopRecordingReplay();
    }
}
