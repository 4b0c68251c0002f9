/*
 * Measures the listing of saved maps and the delivery of activation notifications. One benchmark
 * walks the save folder with a bare directory iterator and another calls GetMapNames on the same
 * folder, so the gap between them is what the library adds. The third times one notification
 * reaching many Blueprint components. main starts the engine before the runs, since two of the
 * benchmarks load classes by path.
 */
#include "engine/application/SlateApplication.h"
#include "engine/framework/World.h"
#include "engine/launch/Launch.h"
#include "engine/object/Blueprint.h"
#include "tests/support/Allocations.h"
#include "tests/support/ScratchFolder.h"

#include <benchmark/benchmark.h>

namespace fs = std::filesystem;

namespace
{

constexpr char SaveGames[] = "Saved/SaveGames";

/// While it lives, the current folder is that of a game with so many slots, half of them maps.
/// Each size is made once, so that both benchmarks walk the very same folder.
class FInGameFolder
{
public:
    explicit FInGameFolder(std::int64_t SlotCount)
    {
        // Static, because the library calls a benchmark function several times while it settles on
        // an iteration count. The folders last until the program ends.
        static std::map<std::int64_t, FScratchFolder> Folders;
        const auto [Folder, bIsNew] = Folders.try_emplace(SlotCount);
        // The switch comes before the files are made, because SaveGames is a relative path.
        fs::current_path(Folder->second.Path);
        // For 10,000 slots this makes Map_Level0.sav, Profile_1.sav, Map_Level2.sav and so on:
        // 5,000 maps. A size seen before skips the loop.
        for (std::int64_t Index = 0; bIsNew && Index < SlotCount; ++Index)
        {
            const std::string Prefix = Index % 2 == 0 ? "Map_Level" : "Profile_";
            MakeFile(fs::path(SaveGames) / (Prefix + std::to_string(Index) + ".sav"));
        }
    }

    ~FInGameFolder() { fs::current_path(Former); }

private:
    // Initialised before the constructor's body runs, so it holds the folder from before the
    // switch.
    const fs::path Former = fs::current_path();
};

void BareIteration(benchmark::State& State)
{
    const FInGameFolder Folder(State.range());
    for ([[maybe_unused]] auto Round : State)
    {
        for (const fs::directory_entry& Entry : fs::directory_iterator(SaveGames))
        {
            // Keeps the compiler from dropping a loop whose result is unused.
            benchmark::DoNotOptimize(&Entry);
        }
    }
}
BENCHMARK(BareIteration)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void GetMapNames(benchmark::State& State)
{
    const FInGameFolder Folder(State.range());
    UObject& Library = DefaultObjectOf(LoadClass(u"/Script/Tarnwick.SaveGameFunctions"));
    for ([[maybe_unused]] auto Round : State)
    {
        TArray<FString> Names;
        CallFunction(Library, u"GetMapNames", {}, &Names);
        if (static_cast<std::int64_t>(Names.Count()) != State.range() / 2)
        {
            State.SkipWithError("The list is wrong.");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
}
BENCHMARK(GetMapNames)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void FocusNotification(benchmark::State& State)
{
    std::int64_t Calls = 0;
    UClass& Listener = DeriveBlueprint(u"Listener", LoadClass(u"/Script/Tarnwick.FocusChecker"));
    // Counts only calls that deliver true, the value each round sends, so a wrong argument lowers
    // the count too.
    ImplementEvent(Listener, u"WindowFocusChange",
                   [&Calls](UObject& /*Self*/, FFrame& Frame)
                   {
                       bool focused = false;
                       Frame.TakeParameter(focused);
                       Calls += focused ? 1 : 0;
                   });

    CollectGarbage(); // The components of the run before.
    FSlateApplication Application;
    UWorld World(u"Bench");
    AActor& Actor = World.SpawnActor(*AActor::ConstructedClass());
    for (std::int64_t Index = 0; Index < State.range(); ++Index)
    {
        Actor.AddComponent(Listener);
    }
    World.BeginPlay();

    std::size_t Allocations = 0;
    for ([[maybe_unused]] auto Round : State)
    {
        Allocations += AllocationsDuring([&Application] { Application.NotifyActivation(true); });
    }

    // With 100 components, 1,000 rounds must give 100,000 calls.
    if (Calls != State.iterations() * State.range())
    {
        State.SkipWithError("Not every component was called.");
    }
    // The sum over all rounds, not an average.
    State.counters["allocations"] = static_cast<double>(Allocations);
    // An inverted rate is time divided by calls, so this shows the seconds spent for each
    // component notified.
    State.counters["per_component"] = {static_cast<double>(Calls),
                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}
BENCHMARK(FocusNotification)->Arg(100)->Arg(10'000);

} // namespace

int main(int Count, char** Values)
{
    benchmark::Initialize(&Count, Values);
    if (benchmark::ReportUnrecognizedArguments(Count, Values))
    {
        return EXIT_FAILURE;
    }
    PreInitialiseEngine();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
