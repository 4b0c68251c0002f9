#include "engine/replay/ReplayStreamer.h"

IReplayStreamer* LoadReplayStreamer(FTextView ModuleName)
{
    // The stand-in has no module of this name, so whatever falls back to it fails to start.
    constexpr FTextView DefaultModuleName = u"LocalFileNetworkReplayStreaming";

    FModuleManager& Modules = FModuleManager::Get();
    for (const FName Name : {FName(ModuleName), FName(DefaultModuleName)})
    {
        Modules.Load(Name);
        if (auto* Streamer = dynamic_cast<IReplayStreamer*>(Modules.FindLoaded(Name)))
        {
            return Streamer;
        }
    }
    return nullptr;
}
