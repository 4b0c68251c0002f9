#pragma once

#include "engine/launch/CommandLine.h"

class UClass;
class UGameInstance;

/// Derives the game's Blueprint classes and spawns its actors, before play begins. The content
/// defines it.
void LoadContent(UGameInstance& Game);

/// Starts the engine in the current folder, plays the content, and shuts down. Whatever stands in
/// the way is a fatal error.
void RunGame(const FCommandLine& CommandLine, void (*Content)(UGameInstance& Game));

/// The part of start-up that needs no descriptor: the engine's own modules and the object system.
/// Returns the classes that modules compiled in, in order of construction.
std::vector<UClass*> PreInitialiseEngine();
