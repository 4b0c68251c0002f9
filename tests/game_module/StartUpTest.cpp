// The engine starts only once in a process, so this is a program of its own, with a single test
// that takes start-up a stage at a time.

#include "engine/core/Journal.h"
#include "engine/object/Registration.h"
#include "tests/support/Testing.h"

#include <regex>
#include <utility>

namespace
{

// What a class should show once it is entered but not yet constructed. Marks inherited from its
// base are added later, so FocusChecker has only Configurable at this point.
struct FExpectedClass
{
    const char16_t* Name;
    const char16_t* FirstCategory;
    EClassMarks FirstMarks;
};

constexpr EClassMarks ConfigurableAndTransient = EClassMarks::Configurable | EClassMarks::Transient;

constexpr FExpectedClass Classes[] = {
    {u"AHUD", u"Game", ConfigurableAndTransient},
    {u"FocusChecker", u"Engine", EClassMarks::Configurable},
    {u"TarnwickGameModeBase", u"Game", ConfigurableAndTransient},
    {u"ReplaySystem", u"Engine", EClassMarks::None},
    {u"SaveGameFunctions", u"Engine", EClassMarks::None},
};

// Holds the checks for the stages of start-up. They share the process-wide journal and a reading
// position in it, and each relies on the stage before it having run.
class StartUp : public testing::Test
{
protected:
    /// The steps since the last call, less those for engine classes that no class of ours derives
    /// from directly.
    FTexts NewSteps()
    {
        // The whole line has to match, so "GameModeBase" is kept although "Actor" or "Object"
        // lines go.
        static const std::regex Remote(".*: (Object|Actor|ActorComponent|GameInstance)");
        FTexts Steps;
        // Seen carries over between calls, so each step is looked at once, and an unexpected one
        // turns up in the next check.
        for (; Seen < Journal().size(); ++Seen)
        {
            if (!std::regex_match(Journal()[Seen], Remote))
            {
                Steps.push_back(Journal()[Seen]);
            }
        }
        return Steps;
    }

    void CheckStaticInitialisation()
    {
        // Static objects are initialised before the test body runs, so the journal already holds
        // these lines. This has to be the first check to read it.
        EXPECT_EQ(NewSteps(), (FTexts{
                                  "register module: Tarnwick",
                                  "register deferred class: AAHUD",
                                  "register compiled-in class: AAHUD",
                                  "register deferred class: UFocusChecker",
                                  "register compiled-in class: UFocusChecker",
                                  "register deferred class: ATarnwickGameModeBase",
                                  "register compiled-in class: ATarnwickGameModeBase",
                                  "register deferred class: UReplaySystem",
                                  "register compiled-in class: UReplaySystem",
                                  "register deferred class: USaveGameFunctions",
                                  "register compiled-in class: USaveGameFunctions",
                              }));
        // At this point the module's name exists only as text, while the event's name is made
        // during static initialisation.
        EXPECT_FALSE(FName::Exists(u"Tarnwick"));
        EXPECT_TRUE(FName::Exists(u"WindowFocusChange"));
    }

    void CheckMakingOfClassObjects()
    {
        UClassRegisterAllCompiledInClasses();
        // A base's class object comes before that of the class derived from it, and a shared base
        // such as BlueprintFunctionLibrary is made once. Native functions are registered straight
        // after their class. WindowFocusChange is absent because it has no native body.
        EXPECT_EQ(NewSteps(), (FTexts{
                                  "make class object: HUD",
                                  "make class object: AHUD",
                                  "make class object: SceneComponent",
                                  "make class object: FocusChecker",
                                  "make class object: GameModeBase",
                                  "make class object: TarnwickGameModeBase",
                                  "make class object: BlueprintFunctionLibrary",
                                  "make class object: ReplaySystem",
                                  "register native: ReplayPlay",
                                  "register native: ReplayRecord",
                                  "register native: ReplayStop",
                                  "make class object: SaveGameFunctions",
                                  "register native: GetMapNames",
                              }));
        // Making class objects doesn't create the package; entering them does.
        EXPECT_EQ(UPackage::Find(FName(u"/Script/Tarnwick")), nullptr);
    }

    void CheckEntering()
    {
        UObjectBaseInit();
        // Pins the kind of step and not the order. The lookups below show that our classes are in.
        EXPECT_THAT(NewSteps(), testing::Each(testing::StartsWith("enter class: ")));
        for (const FExpectedClass& Expected : Classes)
        {
            SCOPED_TRACE(ToUtf8(Expected.Name));
            const UClass* Class = UClass::Find(FString(u"/Script/Tarnwick.") + Expected.Name);
            ASSERT_NE(Class, nullptr);
            // These are the marks from before construction, so this check can't move to a later
            // stage.
            EXPECT_EQ(Class->Marks, Expected.FirstMarks);
            EXPECT_EQ(Class->ConfigCategory, FString(Expected.FirstCategory));
        }
    }

    void CheckConstruction()
    {
        // Entering has set the flag already. Clear it, to see that the package record gives it too.
        UPackage& Package = UPackage::FindOrCreate(FName(u"/Script/Tarnwick"));
        EXPECT_EQ(std::exchange(Package.Flags, EPackageFlags::None), EPackageFlags::CompiledIn);

        // Kept for the last check, which compares later requests with these very objects.
        Constructed = ProcessNewlyLoadedUObjects();
        EXPECT_EQ(Package.Flags, EPackageFlags::CompiledIn);
        // The package is constructed once, in the course of the first class that needs it, after
        // that class's base and before the class itself. Functions follow their own class. Default
        // objects come last, when all classes are complete.
        EXPECT_EQ(NewSteps(), (FTexts{
                                  "construct class: HUD",
                                  "construct package: /Script/Tarnwick",
                                  "construct class: AHUD",
                                  "construct class: SceneComponent",
                                  "construct class: FocusChecker",
                                  "construct function: WindowFocusChange",
                                  "construct class: GameModeBase",
                                  "construct class: TarnwickGameModeBase",
                                  "construct class: BlueprintFunctionLibrary",
                                  "construct class: ReplaySystem",
                                  "construct function: ReplayPlay",
                                  "construct function: ReplayRecord",
                                  "construct function: ReplayStop",
                                  "construct class: SaveGameFunctions",
                                  "construct function: GetMapNames",
                                  "make default object: AHUD",
                                  "make default object: FocusChecker",
                                  "make default object: TarnwickGameModeBase",
                                  "make default object: ReplaySystem",
                                  "make default object: SaveGameFunctions",
                              }));
    }

    void CheckThatLaterRequestsBuildNothing()
    {
        // Records and classes are paired by index below, so unequal lengths must stop the check
        // here.
        ASSERT_EQ(Records.size(), Constructed.size());
        for (std::size_t Index = 0; Index < Records.size(); ++Index)
        {
            UClass* Class = Constructed[Index];
            SCOPED_TRACE(ToUtf8(Class->Path()));
            EXPECT_EQ(FString(Records[Index]->PackageName()), FString(u"/Script/Tarnwick"));
            // Asking the record or the description again has to return the existing class and not
            // build another.
            EXPECT_EQ(Records[Index]->Register(), Class);
            EXPECT_EQ(Class->Description->ClassObject(), Class);

            // The path of the class and that of its default object lead to the same constructor.
            for (const FString& Path : {Class->Path(), Class->DefaultObject->Path()})
            {
                const FClassConstructor Constructor = FindProvider(Path);
                ASSERT_NE(Constructor, nullptr);
                EXPECT_EQ(Constructor(), Class);
            }
            for (const FListedFunction& Function : Class->Description->Functions)
            {
                // Requesting a listed function gives the one that its class already holds.
                EXPECT_EQ(Function.Request(), Class->FindFunction(FName::FromUtf8(Function.Name)));
            }
        }
        // The requests above must leave no step in the journal, which shows that nothing was built
        // twice.
        EXPECT_THAT(NewSteps(), IsEmpty());
    }

private:
    // Filled when the fixture is created, before any stage has worked on the queue.
    const std::vector<const FDeferredClassRecord*> Records = QueuedClassRecords();
    std::vector<UClass*> Constructed;
    // Index of the first journal line that NewSteps has not read yet.
    std::size_t Seen = 0;
};

TEST_F(StartUp, BuildsEverythingOnceAndInOrder)
{
    // The order is fixed: each call moves the process on by a stage that can't be undone, or
    // checks the state left by the one before.
    CheckStaticInitialisation();
    CheckMakingOfClassObjects();
    CheckEntering();
    CheckConstruction();
    CheckThatLaterRequestsBuildNothing();
}

} // namespace
