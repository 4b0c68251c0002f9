// The sample game. Like packaged content, it knows the module only by paths and names.

#include "engine/core/Console.h"
#include "engine/framework/GameInstance.h"
#include "engine/framework/World.h"
#include "engine/launch/Launch.h"
#include "engine/object/Blueprint.h"

namespace
{

// The class must have a base. That holds here, since both callers belong to classes made by
// DeriveBlueprint.
void ReportBeginPlay(const UObject& Self)
{
    Report(u"began play", Self.Class->Path() + u", derived from " + Self.Class->Base->Path());
}

void ListSavedMaps()
{
    // The function is called on the class's default object, so no instance has to be made.
    UObject& Library = DefaultObjectOf(LoadClass(u"/Script/Tarnwick.SaveGameFunctions"));
    TArray<FString> Names;
    CallFunction(Library, u"GetMapNames", {}, &Names);
    for (const FString& Name : Names)
    {
        Report(u"map", Name);
    }
}

void RecordAndPlayBack(UGameInstance& Game)
{
    UObject& Library = DefaultObjectOf(LoadClass(u"/Script/Tarnwick.ReplaySystem"));
    // Reports the world's replay state after every call, so the four calls below leave four lines
    // that show each change.
    const auto Call = [&](FTextView Function, const std::vector<FArgument>& Arguments)
    {
        CallFunction(Library, Function, Arguments);
        Report(u"replay", Game.World->DescribeReplayState());
    };

    const FString Name = u"Demo";
    // The order matters: the first stop ends the recording before playback asks for the same name.
    Call(u"ReplayRecord", {&Game, Name});
    Call(u"ReplayStop", {&Game});
    Call(u"ReplayPlay", {&Game, Name});
    Call(u"ReplayStop", {&Game});
}

UClass& DeriveGameMode(UGameInstance& Game)
{
    UClass& Class =
        DeriveBlueprint(u"SampleGameMode", LoadClass(u"/Script/Tarnwick.TarnwickGameModeBase"));
    // The handler keeps a reference to Game, so Game must outlive any use of this class.
    ImplementEvent(Class, u"ReceiveBeginPlay",
                   [&Game](UObject& Self, FFrame& /*Frame*/)
                   {
                       // The order of these calls is the order of the lines in the output.
                       ReportBeginPlay(Self);
                       ListSavedMaps();
                       RecordAndPlayBack(Game);
                   });
    return Class;
}

UClass& DeriveHUD()
{
    UClass& Class = DeriveBlueprint(u"SampleHUD", LoadClass(u"/Script/Tarnwick.AHUD"));
    ImplementEvent(Class, u"ReceiveBeginPlay",
                   [](UObject& Self, FFrame& /*Frame*/) { ReportBeginPlay(Self); });
    return Class;
}

UClass& DeriveFocusReporter()
{
    UClass& Class = DeriveBlueprint(u"FocusReporter", LoadClass(u"/Script/Tarnwick.FocusChecker"));
    ImplementEvent(Class, u"WindowFocusChange",
                   [](UObject& /*Self*/, FFrame& Frame)
                   {
                       bool focused = false;
                       // Replaces the initial false with the argument that the event was raised
                       // with.
                       Frame.TakeParameter(focused);
                       Report(u"focus", focused ? u"true" : u"false");
                   });
    return Class;
}

} // namespace

void LoadContent(UGameInstance& Game)
{
    Game.World->SpawnActor(DeriveGameMode(Game));
    // The reporter is a component, so it needs an actor to carry it; the HUD takes that part.
    Game.World->SpawnActor(DeriveHUD()).AddComponent(DeriveFocusReporter());
}
