#pragma once

#include "engine/replay/ReplayStreamer.h"

/// A world's recording or playback in progress. Destroying the driver ends it.
class UDemoNetDriver
{
public:
    /// Recorder is the streamer that records the replay, or null for a playback.
    UDemoNetDriver(FString InReplayName, IReplayStreamer* InRecorder)
        : ReplayName(std::move(InReplayName)), Recorder(InRecorder)
    {
    }
    UDemoNetDriver(const UDemoNetDriver&) = delete;
    UDemoNetDriver& operator=(const UDemoNetDriver&) = delete;

    ~UDemoNetDriver()
    {
        if (Recorder)
        {
            Recorder->FinishRecording(ReplayName);
        }
    }

    bool IsPlaying() const { return Recorder == nullptr; }

    const FString ReplayName;

private:
    IReplayStreamer* Recorder;
};
