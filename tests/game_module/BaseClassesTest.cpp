/*
 * Checks that the game's HUD and game mode bases behave like the engine classes they derive from.
 * One test compares values on the default objects, and the other derives a Blueprint from each
 * class and counts how often its begin play event is raised.
 */
#include "engine/framework/GameModeBase.h"
#include "engine/framework/World.h"
#include "engine/object/Blueprint.h"
#include "tests/support/Testing.h"

namespace
{

constexpr char16_t HUDPath[] = u"/Script/Tarnwick.AHUD";
constexpr char16_t GameModePath[] = u"/Script/Tarnwick.TarnwickGameModeBase";

template <typename TBase>
const TBase& DefaultsOf(FTextView ClassPath)
{
    // A cast to a reference throws on a class of the wrong type, so a bad path can't pass
    // unnoticed.
    return dynamic_cast<const TBase&>(DefaultObjectOf(LoadClass(ClassPath)));
}

TEST(BaseClasses, KeepTheEnginesDefaults)
{
    EXPECT_EQ(DefaultsOf<AGameModeBase>(GameModePath).HUDClass, &LoadClass(u"/Script/Engine.HUD"));
    EXPECT_EQ(DefaultsOf<AHUD>(HUDPath).bIsVisible,
              DefaultsOf<AHUD>(u"/Script/Engine.HUD").bIsVisible);
}

TEST(BaseClasses, RaiseReceiveBeginPlayOncePerBeginPlay)
{
    for (const FTextView Path : {FTextView(HUDPath), FTextView(GameModePath)})
    {
        SCOPED_TRACE(ToUtf8(Path));
        std::vector<UObject*> Receivers;
        UClass& Blueprint = DeriveBlueprint(u"Derived", LoadClass(Path));
        ImplementEvent(Blueprint, u"ReceiveBeginPlay",
                       [&](UObject& Self, FFrame& /*Frame*/) { Receivers.push_back(&Self); });

        UWorld World(u"Forest");
        AActor& Actor = World.SpawnActor(Blueprint);
        // Spawning into a world that has not begun play must not raise the event.
        EXPECT_THAT(Receivers, IsEmpty());
        World.BeginPlay();
        EXPECT_THAT(Receivers, ElementsAre(&Actor));
        // A direct second call raises it once more. The total of two shows that an override passes
        // each call on to its base exactly once.
        Actor.BeginPlay();
        EXPECT_THAT(Receivers, ElementsAre(&Actor, &Actor));
    }
}

} // namespace
