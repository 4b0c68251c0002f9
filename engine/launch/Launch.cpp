/*
 * Takes the program from start-up to shutdown in a fixed order: settle the project's name, read
 * the descriptor, start the object system, load the project's modules, play, then collect garbage
 * and unload. The name is held in the global GProjectName, which settling may rewrite in place. A
 * step that can't go on ends in a fatal error.
 */
#include "engine/launch/Launch.h"

#include "engine/application/SlateApplication.h"
#include "engine/core/Console.h"
#include "engine/core/Project.h"
#include "engine/framework/GameInstance.h"
#include "engine/framework/World.h"
#include "engine/launch/Descriptor.h"
#include "engine/object/Registration.h"
#include "engine/replay/InMemoryStreamer.h"

namespace
{

/// Checks the project's name, and gives it the letter case of the command line.
void SettleProjectName(const std::optional<FString>& Requested)
{
    // A view of the global's own characters, not a copy, so the error messages have to be put
    // together before the name is overwritten.
    const FTextView Built = GProjectName;
    if (GIsAgnosticExecutable)
    {
        Fatal(u"This engine runs only executables that are built for one project");
    }
    if (Built.empty() || EqualsIgnoringCase(Built, u"None"))
    {
        Fatal(u"The executable has no project name");
    }
    if (!Requested)
    {
        return;
    }
    if (!EqualsIgnoringCase(*Requested, Built))
    {
        Fatal(FString(u"This executable runs the project ") + Built + u", not " + *Requested);
    }
    // Writes only as many characters as the built name has, which leaves the terminator in place.
    // A build named "Demo" started with "DEMO" goes on as "DEMO".
    FTextView(*Requested).copy(GProjectName, Built.size());
}

void LoadProjectModule(FName Name)
{
    const EModuleLoadResult Result = FModuleManager::Get().Load(Name);
    if (Result != EModuleLoadResult::Loaded)
    {
        Fatal(FString(u"The game module ") + Name.Text() +
              (Result == EModuleLoadResult::NotFound ? u" was not found"
                                                     : u" failed to initialise after loading"));
    }
}

void Play(const FCommandLine& CommandLine, void (*Content)(UGameInstance& Game))
{
    // Declared before the world, so it is destroyed after it. A commandlet runs without an
    // application.
    std::optional<FSlateApplication> Application;
    if (!CommandLine.bIsCommandlet)
    {
        Application.emplace();
    }

    UWorld World(UGameMapsSettings::GameDefaultMap);
    auto& Game = NewObject<UGameInstance>(*UGameInstance::ConstructedClass());
    // The game points at a local of this function, so the pointer must not be used once Play has
    // returned.
    Game.World = &World;
    Game.ReplaySubsystem.emplace(CommandLine.Replays);
    // Runs before the world begins play, so the actors it spawns wait for BeginPlay below.
    Content(Game);

    World.BeginPlay();
    World.Tick(1.0F / 60); // With nothing to draw, one frame is all there is.
    if (Application)
    {
        RunBackEnd(GProjectName);
    }
    World.EndPlay();
    Game.Destroy();
}

} // namespace

std::vector<UClass*> PreInitialiseEngine()
{
    FInMemoryStreamer::RegisterModule();
    UClassRegisterAllCompiledInClasses();
    UObjectBaseInit();
    return ProcessNewlyLoadedUObjects();
}

void RunGame(const FCommandLine& CommandLine, void (*Content)(UGameInstance& Game))
{
    // The file keeps the letter case of the build, whatever the command line says.
    const FString DescriptorName = FString(GProjectName) + DescriptorExtension;
    SettleProjectName(CommandLine.ProjectName);
    Report(u"project", GProjectName);

    const std::vector<FName> Modules = ReadModulesToLoad(DescriptorName);
    const std::vector<UClass*> Classes = PreInitialiseEngine();
    for (const FName Module : Modules)
    {
        LoadProjectModule(Module);
        Report(u"module", Module.Text());
    }
    // The list was taken before the project's modules were loaded, though it is reported after
    // them.
    for (const UClass* Class : Classes)
    {
        Report(u"class", Class->Path());
    }

    Play(CommandLine, Content);

    // By now Play has destroyed the game, and the world's destructor its actors, so they are ready
    // to be collected while the modules are still loaded.
    CollectGarbage();
    FModuleManager::Get().ShutDown();
    // Reports in order of loading, whatever order the shutdown took, and leaves out a module that
    // still has a status.
    for (const FName Module : Modules)
    {
        if (!FModuleManager::Get().QueryStatus(Module))
        {
            Report(u"unloaded", Module.Text());
        }
    }
}
