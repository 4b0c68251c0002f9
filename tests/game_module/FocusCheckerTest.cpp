/*
 * Tests the focus checker from the Blueprint side: which components hear a notification, in what
 * order, and what happens when handlers change the set of listeners. The fixture owns an
 * application, a world that has begun play and an actor. Listener derives a Blueprint class that
 * writes to the shared log, Notify sends one activation and returns what was logged, and the tests
 * compare that text. Components added to the actor begin play at once unless a test ends the
 * world's play first.
 */
#include "game_module/FocusChecker.h"
#include "engine/application/SlateApplication.h"
#include "engine/framework/World.h"
#include "engine/object/Blueprint.h"
#include "tests/support/Allocations.h"
#include "tests/support/Testing.h"

#include <utility>

namespace
{

class FocusChecker : public testing::Test
{
protected:
    // The members declared below are already built when this body runs. With play begun, adding a
    // component is enough to subscribe it.
    FocusChecker() { World.BeginPlay(); }

    /// A Blueprint that logs "<name> true" or "<name> false", and then does Also.
    UClass& Listener(const std::string& Name, const std::function<void(UObject&)>& Also = {})
    {
        // The new class derives from the native checker, so its components subscribe through the
        // C++ begin play.
        UClass& Class = DeriveBlueprint(FString::FromUtf8(Name), Native);
        ImplementEvent(Class, u"WindowFocusChange",
                       [this, Name, Also](UObject& Self, FFrame& Frame)
                       {
                           bool focused = false;
                           Frame.TakeParameter(focused);
                           Log.push_back(Name + (focused ? " true" : " false"));
                           if (Also)
                           {
                               // Runs after the entry is logged, so a handler that destroys its
                               // own component still leaves its line.
                               Also(Self);
                           }
                       });
        return Class;
    }

    /// What is logged during one notification.
    FTexts Notify(bool bActive)
    {
        Application->NotifyActivation(bActive);
        // Empties the log as it returns it, so the next call starts afresh.
        return std::exchange(Log, {});
    }

    std::size_t BindingCount() { return Application->ActivationEvent().BindingCount(); }

    UClass& Native = LoadClass(u"/Script/Tarnwick.FocusChecker");
    // Optional, so that a test can take the application away and put a new one in its place.
    std::optional<FSlateApplication> Application{std::in_place};
    // Declared after the application and so destroyed before it.
    UWorld World{u"Forest"};
    AActor& Actor = World.SpawnActor(*AActor::ConstructedClass());
    FTexts Log;
};

TEST_F(FocusChecker, HearsEveryLaterNotificationOnce)
{
    // Sent before anyone listens. The empty log below shows that a new subscriber is not told of
    // the current state.
    Notify(true);
    Actor.AddComponent(Listener("A"));
    Actor.AddComponent(Listener("B"));
    World.SpawnActor(*AActor::ConstructedClass()).AddComponent(Listener("C"));
    EXPECT_THAT(Log, IsEmpty());

    EXPECT_THAT(Notify(false), ElementsAre("A false", "B false", "C false"));
    EXPECT_THAT(Notify(true), ElementsAre("A true", "B true", "C true"));
    // The same state a second time is still passed on.
    EXPECT_THAT(Notify(true), ElementsAre("A true", "B true", "C true"));
}

TEST_F(FocusChecker, SubscribesAtEachBeginPlayAndNeverUnsubscribes)
{
    // Play has to end first, or adding the component would subscribe it at once.
    World.EndPlay();
    UActorComponent& Component = Actor.AddComponent(Listener("A"));
    EXPECT_THAT(Notify(true), IsEmpty());

    World.BeginPlay();
    World.EndPlay();
    EXPECT_THAT(Notify(true), ElementsAre("A true"));

    World.BeginPlay();
    // Two begin plays have left two bindings on one component, so it hears a single notification
    // twice.
    EXPECT_THAT(Notify(false), ElementsAre("A false", "A false"));

    // A direct call counts like the world's own and adds a third binding, although the component
    // has already begun play.
    Component.BeginPlay();
    EXPECT_THAT(Notify(true), ElementsAre("A true", "A true", "A true"));
}

TEST_F(FocusChecker, SubscribesAfterItsBlueprintHasBegunPlay)
{
    std::vector<std::size_t> BindingsAtBeginPlay;
    UClass& Class = Listener("A");
    ImplementEvent(Class, u"ReceiveBeginPlay",
                   [&](UObject& /*Self*/, FFrame& /*Frame*/)
                   { BindingsAtBeginPlay.push_back(BindingCount()); });

    Actor.AddComponent(Class);
    // No binding exists yet when the Blueprint's event runs, and one exists when AddComponent
    // returns. A handler there can't hear a notification through the binding about to be made.
    EXPECT_THAT(BindingsAtBeginPlay, ElementsAre(0));
    EXPECT_EQ(BindingCount(), 1);
}

TEST_F(FocusChecker, BeginsPlayUnsubscribedWithoutAnApplication)
{
    Application.reset();
    EXPECT_TRUE(Actor.AddComponent(Listener("A")).HasBegunPlay());

    // The new application starts without bindings, and nothing makes a component that has begun
    // play subscribe again.
    Application.emplace();
    EXPECT_THAT(Notify(true), IsEmpty());
}

TEST_F(FocusChecker, RaisesTheNearestImplementationAsOfEachRaise)
{
    UClass& Silent = DeriveBlueprint(u"Silent", Native);
    Actor.AddComponent(Native);
    Actor.AddComponent(Silent);
    Actor.AddComponent(DeriveBlueprint(u"Heir", Listener("Parent")));
    // Native and Silent have no implementation and log nothing. Heir has none of its own either,
    // so its parent's runs.
    EXPECT_THAT(Notify(true), ElementsAre("Parent true"));

    ImplementEvent(Silent, u"WindowFocusChange",
                   [this](UObject& /*Self*/, FFrame& /*Frame*/) { Log.emplace_back("Late"); });
    // Silent was bound before Heir, so its new handler comes first although it was added last.
    EXPECT_THAT(Notify(false), ElementsAre("Late", "Parent false"));
}

TEST_F(FocusChecker, EventCanBeCalledFromABlueprint)
{
    // The native class has no implementation, so this call logs nothing. Only the second component
    // adds a line.
    CallFunction(Actor.AddComponent(Native), u"WindowFocusChange", {true});
    CallFunction(Actor.AddComponent(Listener("A")), u"WindowFocusChange", {true});
    EXPECT_THAT(Log, ElementsAre("A true"));
}

TEST_F(FocusChecker, HearsNothingOnceDestroyed)
{
    auto& Destroyed = dynamic_cast<UFocusChecker&>(Actor.AddComponent(Listener("A")));
    Actor.AddComponent(Listener("B"));
    Destroyed.Destroy();
    // The object has not been collected, so the reference still holds, but raising the event on it
    // must log nothing.
    Destroyed.WindowFocusChange(true);
    EXPECT_THAT(Notify(true), ElementsAre("B true"));
    // Counted after a notification, so the test does not settle whether the binding goes at
    // destruction or at the next notification.
    EXPECT_EQ(BindingCount(), 1);

    // Destroying the actor silences its remaining component too.
    Actor.Destroy();
    EXPECT_THAT(Notify(true), IsEmpty());
}

TEST_F(FocusChecker, DoesNotPassItsBindingToTheObjectThatTakesItsPlace)
{
    // Clears earlier garbage first, so that the later collection does not free older places that
    // the successor might take instead.
    CollectGarbage();
    UActorComponent& Collected = Actor.AddComponent(Listener("Collected"));
    const std::size_t Place = Collected.Id.Index;
    Collected.Destroy();
    CollectGarbage();

    // An assertion, because the test proves nothing unless the successor really gets the freed
    // index. The old binding must then tell the two objects apart by more than that index.
    ASSERT_EQ(NewObject<UActorComponent>(Listener("Successor")).Id.Index, Place);
    EXPECT_THAT(Notify(true), IsEmpty());
    EXPECT_EQ(BindingCount(), 0);
}

TEST_F(FocusChecker, HandlerMayDestroyComponents)
{
    // Captured by reference, since the victim is added after the handler is made.
    UObject* Victim = nullptr;
    Actor.AddComponent(Listener("Killer",
                                [&Victim](UObject& Self)
                                {
                                    Self.Destroy();
                                    Victim->Destroy();
                                    // Collects while the notification is still under way and the
                                    // killer's own handler is running, the hardest moment for the
                                    // list of bindings.
                                    CollectGarbage();
                                }));
    Victim = &Actor.AddComponent(Listener("Victim"));
    Actor.AddComponent(Listener("Bystander"));

    // The victim is bound after the killer and is gone before its turn, yet the bystander behind
    // it is not skipped.
    EXPECT_THAT(Notify(true), ElementsAre("Killer true", "Bystander true"));
    EXPECT_THAT(Notify(false), ElementsAre("Bystander false"));
}

TEST_F(FocusChecker, ComponentBegunInAHandlerHearsFirstOfTheNextNotification)
{
    UClass& Child = Listener("Child");
    Actor.AddComponent(Listener("Parent", [&](UObject& /*Self*/) { Actor.AddComponent(Child); }));
    Actor.AddComponent(Listener("Other"));

    EXPECT_THAT(Notify(true), ElementsAre("Parent true", "Other true"));
    // Parent adds a child in both notifications. The first child hears this second one, while the
    // child added during it does not, so there is one line for Child and not two.
    EXPECT_THAT(Notify(false), ElementsAre("Parent false", "Other false", "Child false"));
}

TEST_F(FocusChecker, HandlerMayCauseAnotherNotification)
{
    Actor.AddComponent(Listener("Once",
                                [this](UObject& Self)
                                {
                                    // Destroying itself first keeps the handler from being called
                                    // by the notification it sends, which would otherwise recurse
                                    // without end.
                                    Self.Destroy();
                                    // Calls the application directly, because Notify would empty
                                    // the log in the middle of the outer notification.
                                    Application->NotifyActivation(false);
                                }));
    Actor.AddComponent(Listener("Other"));

    // The inner notification finishes inside the outer one, so Other hears false before the true
    // that was sent first.
    EXPECT_THAT(Notify(true), ElementsAre("Once true", "Other false", "Other true"));
}

TEST_F(FocusChecker, NotificationAllocatesNothing)
{
    // A counter and not the log, whose strings and growth would allocate.
    int Calls = 0;
    UClass& Counter = DeriveBlueprint(u"Counter", Native);
    ImplementEvent(Counter, u"WindowFocusChange",
                   [&Calls](UObject& /*Self*/, FFrame& /*Frame*/) { ++Calls; });
    // One component is destroyed beforehand, so the measurement also covers a notification that
    // follows a destruction.
    Actor.AddComponent(Counter).Destroy();
    Actor.AddComponent(Counter);

    EXPECT_EQ(AllocationsDuring([this] { Application->NotifyActivation(true); }), 0);
    EXPECT_EQ(Calls, 1);
}

TEST_F(FocusChecker, IsNeverTickedButPassesATickOnToItsBase)
{
    const auto AddTicker = [this](UClass& Base) -> UActorComponent&
    {
        UClass& Class = DeriveBlueprint(u"Ticker", Base);
        ImplementEvent(Class, u"ReceiveTick",
                       [this, &Base](UObject& /*Self*/, FFrame& Frame)
                       {
                           float DeltaSeconds = 0;
                           Frame.TakeParameter(DeltaSeconds);
                           Log.push_back(ToUtf8(Base.Name.Text()) + " " +
                                         testing::PrintToString(DeltaSeconds));
                       });
        return Actor.AddComponent(Class);
    };
    // The same Blueprint on the checker's base class serves as a control: it shows that the world
    // does tick components that allow it.
    UActorComponent& Ordinary = AddTicker(*Native.Base);
    UActorComponent& Checker = AddTicker(Native);

    for (const bool bEnabled : {false, true})
    {
        Ordinary.SetComponentTickEnabled(bEnabled);
        Checker.SetComponentTickEnabled(bEnabled);
        World.Tick(0.5F);
    }
    // Two rounds give one line. With ticking disabled neither component logs, and with it enabled
    // only the ordinary one does, because the checker can never tick.
    EXPECT_THAT(Log, ElementsAre("SceneComponent 0.5"));

    // Called by hand, the override still reaches the base, which raises the Blueprint's tick
    // event.
    Checker.Tick(0.25F);
    EXPECT_THAT(Log, ElementsAre("SceneComponent 0.5", "FocusChecker 0.25"));

    const auto& Defaults = dynamic_cast<const UActorComponent&>(DefaultObjectOf(Native));
    EXPECT_FALSE(Defaults.PrimaryComponentTick.bCanEverTick);
}

} // namespace
