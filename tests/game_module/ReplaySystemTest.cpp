/*
 * Calls the replay functions by name on their class's default object and checks them at two
 * depths. ReplayRequests passes in a strict mock game instance and pins down the requests that
 * reach it, with their arguments and order. FReplayRun passes in a real game instance with a world
 * and a replay subsystem, and reads the outcome back as text. Replays are kept by the streamer and
 * not by the run, so a run has to shut the modules down when it ends.
 */
#include "engine/framework/GameInstance.h"
#include "engine/framework/World.h"
#include "engine/launch/CommandLine.h"
#include "engine/object/Blueprint.h"
#include "engine/replay/InMemoryStreamer.h"
#include "tests/support/Testing.h"

namespace
{

using testing::IsNull;

UObject& Library()
{
    return DefaultObjectOf(LoadClass(u"/Script/Tarnwick.ReplaySystem"));
}

class UMockGameInstance : public UGameInstance
{
public:
    // Gives the real game instance class as the mock's own, since the mock has no reflected class.
    UMockGameInstance() : UGameInstance({nullptr, ConstructedClass(), nullptr, FName(u"Mock")}) {}

    MOCK_METHOD(void, StartRecordingReplay,
                (const FString&, const FString&, const TArray<FString>&,
                 std::shared_ptr<IAnalyticsProvider>),
                (override));
    MOCK_METHOD(void, StopRecordingReplay, (), (override));
    MOCK_METHOD(bool, PlayReplay, (const FString&, UWorld*, const TArray<FString>&), (override));
};

/// What the module asks of a game instance.
class ReplayRequests : public testing::Test
{
protected:
    void ExpectRecordPlayStop(const FString& Name)
    {
        const FString InMemory = u"ReplayStreamerOverride=InMemoryNetworkReplayStreaming";
        const FString LevelPrefix = u"LevelPrefixOverride=1";
        EXPECT_CALL(Game, StartRecordingReplay(Name, FString(), Options({InMemory}), IsNull()));
        // No return value is set, so the mock answers false, and the stop request is still
        // expected after it.
        EXPECT_CALL(Game, PlayReplay(Name, IsNull(), Options({InMemory, LevelPrefix})));
        EXPECT_CALL(Game, StopRecordingReplay());
    }

    void RecordPlayStop(const FArgument& Name)
    {
        CallFunction(Library(), u"ReplayRecord", {&Game, Name});
        CallFunction(Library(), u"ReplayPlay", {&Game, Name});
        CallFunction(Library(), u"ReplayStop", {&Game});
    }

    // Strict, so a request that no expectation covers fails the test.
    testing::StrictMock<UMockGameInstance> Game;

private:
    static testing::Matcher<const TArray<FString>&> Options(const TArray<FString>& Expected)
    {
        return testing::ResultOf([](const TArray<FString>& Actual) { return ToUtf8(Actual); },
                                 ToUtf8(Expected));
    }

    // Puts the expectations set during its lifetime into one sequence. As a member it also covers
    // those set inside ExpectRecordPlayStop.
    testing::InSequence Sequence;
};

TEST_F(ReplayRequests, CarryTheNameUntouchedAndTheOptionsInOrder)
{
    // The last name has path, format and option characters and an unpaired surrogate, so cleaning,
    // expanding or converting it on the way would change it.
    for (const FString Name : {u"Demo", u"", u"../%m?LevelPrefixOverride=2 \u00E9\xD800"})
    {
        ExpectRecordPlayStop(Name);
        RecordPlayStop(Name);
    }
}

TEST_F(ReplayRequests, CarryAnEmptyNameForAnUnconnectedPin)
{
    ExpectRecordPlayStop(FString());
    RecordPlayStop(std::monostate());
}

TEST_F(ReplayRequests, ComeFromAPreparedRecordToo)
{
    // ProcessEvent gets the bare address of this record, so its members must match the functions'
    // parameters in type and order. ReplayStop takes the instance alone, which comes first, so one
    // record serves all three functions.
    struct
    {
        UObject* instance;
        FString Replayname;
    } Record{&Game, u"Demo"};

    ExpectRecordPlayStop(u"Demo");
    for (const char16_t* Function : {u"ReplayRecord", u"ReplayPlay", u"ReplayStop"})
    {
        Library().ProcessEvent(Library().FindFunctionStrictly(FName(Function)), &Record);
    }
    // The record still belongs to the caller, so the functions may not move the name out of it.
    EXPECT_EQ(Record.Replayname, FString(u"Demo"));
}

/// What those requests do to a world on the map "Forest", and to the store.
class FReplayRun
{
public:
    explicit FReplayRun(const std::string& CommandLine = {})
    {
        Game.World = &World;
        Game.ReplaySubsystem.emplace(FCommandLine::Parse(Words(CommandLine)).Replays);
    }

    ~FReplayRun()
    {
        // The game instance points at the World member, so it goes first, while that world still
        // exists. The driver goes before the modules shut down. The shutdown matters to the next
        // run: one case ends by playing B, and the case after it expects Play=B to find nothing.
        Game.Destroy();
        World.ReplayDriver.reset();
        FModuleManager::Get().ShutDown();
    }

    /// Makes calls written as "Record=Name Play=Name Stop". Returns the state that they leave.
    std::string Call(const std::string& Calls)
    {
        for (const FTextView Word : Words(Calls))
        {
            // Splits at the first sign only, so "Record=?ReplayStreamerOverride=X" records under
            // "?ReplayStreamerOverride=X". "Record=" passes an empty name, while "Stop" has no
            // sign and passes just the instance.
            const std::size_t Sign = Word.find(u'=');
            std::vector<FArgument> Arguments = {&Game};
            if (Sign != FTextView::npos)
            {
                Arguments.emplace_back(FString(Word.substr(Sign + 1)));
            }
            CallFunction(Library(), FString(u"Replay") + Word.substr(0, Sign), Arguments);
        }
        return ToUtf8(World.DescribeReplayState() + u" on " + World.MapName);
    }

    UWorld World{u"Forest"};
    UGameInstance& Game = NewObject<UGameInstance>(*UGameInstance::ConstructedClass());
};

const FReplay* Stored(const FString& Name, FTextView Streamer = u"InMemoryNetworkReplayStreaming")
{
    return LoadReplayStreamer(Streamer)->Find(Name);
}

TEST(Replays, MoveTheWorldFromStateToState)
{
    // A recording ends when another starts or when a replay is asked for, even one that isn't
    // found: "Record=A Play=B" leaves the world idle. A failed Play also ends a running playback,
    // but Record is ignored during one. Stopping a playback leads to the map Entry. Recording
    // expands %m and %M to the map's name and playing does not, so "Record=%m" is found as Forest
    // and not as %m.
    const struct
    {
        const char* Calls;
        const char* State;
        // Switches need a dash or a slash and ignore case. A bare NOREPLAYS or a longer word such
        // as -NOREPLAYSX has no effect. Naming a streamer that can't be had leaves nothing
        // recorded.
        const char* CommandLine = "";
    } Cases[] = {
        {"Stop", "idle on Forest"},
        {"Play=A", "idle on Forest"},
        {"Record=A", "recording A on Forest"},
        {"Record=A Stop", "idle on Forest"},
        {"Record=A Record=B", "recording B on Forest"},
        {"Record=A Play=A", "playing A on Forest"},
        {"Record=A Play=B", "idle on Forest"},
        {"Record=A Record=B Stop Play=A", "playing A on Forest"},
        {"Record=A Record=B Play=A Play=B", "playing B on Forest"},
        {"Record=A Play=A Play=B", "idle on Forest"},
        {"Record=A Play=A Record=B", "playing A on Forest"},
        {"Record=A Play=A Stop", "idle on Entry"},
        {"Record=A Play=A Stop Play=A", "playing A on Entry"},

        {"Record=Demo Play=dEMO", "playing dEMO on Forest"},
        {"Record=%m-%M-%", "recording Forest-Forest-% on Forest"},
        {"Record=%m Play=%m", "idle on Forest"},
        {"Record=%m Play=Forest", "playing Forest on Forest"},
        {"Record= Play=", "idle on Forest"},
        {"Record=?ReplayStreamerOverride=X", "recording ?ReplayStreamerOverride=X on Forest"},

        {"Record=A", "idle on Forest", "-NOREPLAYS"},
        {"Record=A Play=A", "idle on Forest", "-other /noReplays"},
        {"Record=A", "recording A on Forest", "NOREPLAYS -NOREPLAYSX"},
        {"Record=A", "idle on Forest", "-REPLAYSTREAMER=Missing"},
        {"Record=A", "idle on Forest", "-ReplayStreamerOverride=Tarnwick"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(FReplayRun(Case.CommandLine).Call(Case.Calls), Case.State)
            << Case.Calls << " " << Case.CommandLine;
    }
}

TEST(Replays, AreLiveUntilFinishedAndReplacedByName)
{
    FReplayRun Run;
    Run.Call("Record=A Record=B");
    ASSERT_TRUE(Stored(u"A") && Stored(u"B"));
    // Starting B finished A, so only the newer replay is live.
    EXPECT_FALSE(Stored(u"A")->bIsLive);
    EXPECT_TRUE(Stored(u"B")->bIsLive);

    Run.World.MapName = u"Harbour";
    // Names match whatever their case, so recording "b" replaces "B", and the entry found as "B"
    // now has the new map.
    Run.Call("Record=b");
    EXPECT_TRUE(Stored(u"B")->bIsLive);
    EXPECT_EQ(Stored(u"B")->MapName, FString(u"Harbour"));

    Run.Call("Stop");
    EXPECT_FALSE(Stored(u"B")->bIsLive);
}

TEST(Replays, WithoutANameAreGivenUniqueOnes)
{
    FReplayRun Run;
    const std::string First = Run.Call("Record=");
    // The expected text has two spaces where the name would go, so it is 20 characters long, and a
    // generated name of 32 makes 52.
    EXPECT_EQ(First.size(), std::string("recording  on Forest").size() + 32);
    EXPECT_NE(Run.Call("Record="), First);
}

TEST(Replays, GoToTheStreamerThatTheCommandLineNames)
{
    // The same streamer class under a second name, with a store of its own. It is static so that
    // the registration outlasts this test's run.
    static const FStaticallyLinkedModuleRegistrant<FInMemoryStreamer> Other({u"Other", 0});

    FReplayRun Run("-REPLAYSTREAMER=Other");
    EXPECT_EQ(Run.Call("Record=A Play=A"), "playing A on Forest");
    EXPECT_NE(Stored(u"A", u"Other"), nullptr);
    // The module's own option asks for the in-memory streamer, yet the command line wins and
    // nothing reaches that store.
    EXPECT_EQ(Stored(u"A"), nullptr);
}

TEST(Replays, DependOnBothOfTheModulesOptions)
{
    FReplayRun Run;
    Run.Call("Record=A Stop");
    Run.World.MapName = u"Harbour";

    // Leaves out one option at a time. Without the streamer option the replay isn't found. Without
    // the level prefix option it plays, but moves the world from Harbour to the recorded map,
    // Forest.
    EXPECT_FALSE(Run.Game.PlayReplay(u"A", nullptr, {u"LevelPrefixOverride=1"}));
    EXPECT_TRUE(Run.Game.PlayReplay(u"A", nullptr,
                                    {u"ReplayStreamerOverride=InMemoryNetworkReplayStreaming"}));
    EXPECT_EQ(Run.World.MapName, FString(u"Forest"));
}

TEST(Replays, AreLeftAloneWithoutAnInstanceAWorldOrASubsystem)
{
    FReplayRun Run;
    Run.Call("Record=A");
    // A null object and an unconnected pin both count as no instance, and the recording of A must
    // go on.
    for (const FArgument& None : {FArgument(static_cast<UObject*>(nullptr)), FArgument()})
    {
        CallFunction(Library(), u"ReplayRecord", {None, FString(u"B")});
        CallFunction(Library(), u"ReplayPlay", {None, FString(u"A")});
        CallFunction(Library(), u"ReplayStop", {None});
    }

    Run.Game.World = nullptr;
    // Call describes the run's own world directly, so the state can be read even while the game
    // instance has no world.
    EXPECT_EQ(Run.Call("Record=B Play=A Stop"), "recording A on Forest");

    // Puts the world back, so that the subsystem is the only thing absent.
    Run.Game.World = &Run.World;
    Run.Game.ReplaySubsystem.reset();
    EXPECT_EQ(Run.Call("Record=B Play=A Stop"), "recording A on Forest");
}

} // namespace
