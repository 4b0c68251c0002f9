// What the stand-in must get right, where neither the module's tests nor the game's would show it.

#include "engine/core/ModuleManager.h"
#include "engine/core/Project.h"
#include "engine/launch/Descriptor.h"
#include "engine/launch/Launch.h"
#include "engine/object/Blueprint.h"
#include "tests/support/AllocatorSpy.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Testing.h"

namespace
{

using testing::ExitedWithCode;

// Shared by all the modules below, so that one list shows the order of events across them.
FTexts Notifications;

// The letter makes each instantiation a type of its own and tags its entries in the log.
template <char Letter, bool bAutomatic>
class TLoggingModule final : public IModuleInterface
{
public:
    ~TLoggingModule() override
    {
        if (bAutomatic) // The other kind outlives the log.
        {
            Note("deleted");
        }
    }
    void OnStartUp() override { Note("starts"); }
    void OnPreUnload() override { Note("is warned"); }
    void OnShutDown() override { Note("shuts down"); }
    bool ShutsDownAutomatically() const override { return bAutomatic; }

private:
    // The inner parentheses build a string first. Without them, a letter plus a literal would be
    // pointer arithmetic.
    static void Note(const std::string& Event) { Notifications.push_back(Letter + (" " + Event)); }
};

TEST(ModuleManager, WarnsAllModulesBeforeItUnloadsAny)
{
    static const FStaticallyLinkedModuleRegistrant<TLoggingModule<'A', true>> A({u"A", 0});
    static const FStaticallyLinkedModuleRegistrant<TLoggingModule<'B', false>> B({u"B", 0});
    // The number is kept apart from the text: C with 7 is the name that is loaded as "C_7" below.
    static const FStaticallyLinkedModuleRegistrant<TLoggingModule<'C', true>> C({u"C", 7});

    FModuleManager& Modules = FModuleManager::Get();
    // A comes twice: the second load must succeed as well, but without starting the module again.
    for (const char16_t* Name : {u"A", u"B", u"C_7", u"A"})
    {
        ASSERT_EQ(Modules.Load(FName(Name)), EModuleLoadResult::Loaded);
    }
    Modules.ShutDown();

    // Modules go in reverse order of loading. C and A are both warned before C shuts down, and
    // each is deleted right after its own shut-down. B has no entry after its start, since it does
    // not shut down automatically.
    EXPECT_THAT(Notifications,
                ElementsAre("A starts", "B starts", "C starts", "C is warned", "A is warned",
                            "C shuts down", "C deleted", "A shuts down", "A deleted"));
    // B can still be queried after the shut-down. Its class does not override IsGameModule, so the
    // base's answer comes through.
    EXPECT_FALSE(Modules.QueryStatus(FName(u"B")).value().bIsGameModule);
}

TEST(Descriptor, OrdersModulesByLoadingPhase)
{
    const FScratchFolder Scratch;
    MakeFile("Game.uproject", R"({"Modules": [
        {"Name": "Late",  "Type": "Runtime", "LoadingPhase": "PostEngineInit"},
        {"Name": "Never", "Type": "Runtime", "LoadingPhase": "None"},
        {"Name": "Plain", "Type": "Runtime"},
        {"Name": "Next",  "Type": "Runtime", "LoadingPhase": "Default"},
        {"Name": "Early", "Type": "Runtime", "LoadingPhase": "PreDefault"},
        {"Name": "Plain", "Type": "Runtime"}]})");

    // Plain names no phase and counts as Default, so it shares that phase with Next and precedes
    // it by file order. Never is left out because its phase is None, and the second Plain adds
    // nothing.
    EXPECT_THAT(ReadModulesToLoad(u"Game.uproject"),
                ElementsAre(FName(u"Early"), FName(u"Plain"), FName(u"Next"), FName(u"Late")));
}

TEST(Text, ReportsAnUnpairedSurrogateAsAReplacementCharacter)
{
    // A low surrogate with nothing before it and a high one with nothing after it are each
    // replaced, while the valid pair between them converts whole. The space after the first escape
    // also ends it, as a hexadecimal escape has no fixed length.
    EXPECT_EQ(ToUtf8(u"\xDC00 \U0001F332 \xD800"), "\uFFFD \U0001F332 \uFFFD");
}

// Overwrites a global, which is harmless to other tests because a death test runs its statement in
// a child process.
void RunNamed(FTextView ProjectName)
{
    // copy returns the number of characters written, at most 63, so the terminator lands inside
    // the array of 64. An empty name puts it at index 0.
    GProjectName[ProjectName.copy(GProjectName, 63)] = u'\0';
    RunGame({}, nullptr);
}

TEST(LaunchDeathTest, NeedsAProjectName)
{
    EXPECT_EXIT(RunNamed(u""), ExitedWithCode(1), "no project name");
    // The name None means no name, in any letter case.
    EXPECT_EXIT(RunNamed(u"nONE"), ExitedWithCode(1), "no project name");
}

void RunWithoutMemory()
{
    static const FScratchFolder Scratch; // Static, so that exiting removes it.
    MakeFile("Tarnwick.uproject", R"({"Modules": [{"Name": "Tarnwick", "Type": "Runtime"}]})");
    FAllocatorSpy Allocator;
    // Set only now, so that the folder and the project file are made while memory can still be
    // had.
    Allocator.bIsExhausted = true;
    RunGame({}, nullptr);
}

TEST(LaunchDeathTest, ReportsAFactoryThatYieldsNothing)
{
    EXPECT_EXIT(RunWithoutMemory(), ExitedWithCode(1), "module Tarnwick failed to initialise");
}

TEST(ObjectDeathTest, StrictLookupNamesTheFunctionAndTheObject)
{
    // The C++ class is AAHUD, but its reflected name lacks the first letter, so the message speaks
    // of AHUD and Default__AHUD.
    const UObject& Object = DefaultObjectOf(LoadClass(u"/Script/Tarnwick.AHUD"));
    EXPECT_EXIT(Object.FindFunctionStrictly(FName(u"Missing")), ExitedWithCode(1),
                "Failed to find function Missing in AHUD /Script/Tarnwick.Default__AHUD");
}

} // namespace
