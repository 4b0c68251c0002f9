// The marks, categories and events of the framework's classes.

#include "engine/framework/BlueprintFunctionLibrary.h"
#include "engine/framework/GameInstance.h"
#include "engine/framework/GameModeBase.h"
#include "engine/object/EngineClass.h"

namespace
{

// Shared by all the events below, whose bodies come from Blueprint classes.
constexpr EFunctionMarks EventMarks = EFunctionMarks::Event | EFunctionMarks::BlueprintImplemented;

// Each row names its class through a function pointer, so the table is constant data and builds no
// class by itself. The event's name must match, letter case included, the one that
// AActor::BeginPlay looks up.
constexpr FFunctionDescription ActorEvents[] = {
    {&AActor::ConstructedClass, "ReceiveBeginPlay", EventMarks, {}},
};

// Must describe the same single float whose address UActorComponent::Tick hands to ProcessEvent.
constexpr FParameterDescription TickParameters[] = {
    {"DeltaSeconds", EParameterKind::Float, EParameterMarks::Parameter},
};

// These names must match the lookups in UActorComponent::BeginPlay and Tick.
constexpr FFunctionDescription ComponentEvents[] = {
    {&UActorComponent::ConstructedClass, "ReceiveBeginPlay", EventMarks, {}},
    {&UActorComponent::ConstructedClass, "ReceiveTick", EventMarks, TickParameters},
};

} // namespace

// Each class here has such a pair of functions: this one supplies the marks, and ConstructedClass
// supplies the events, if there are any.
UClass* AActor::ClassObject()
{
    return EngineClassObject<AActor>(EClassMarks::Configurable |
                                     EClassMarks::HasInstancedReferences);
}

UClass* AActor::ConstructedClass()
{
    return ConstructEngineClass<AActor>(ActorEvents);
}

UClass* AHUD::ClassObject()
{
    return EngineClassObject<AHUD>(EClassMarks::Transient | EClassMarks::NotPlaceable, u"Game");
}

UClass* AHUD::ConstructedClass()
{
    // No table is passed, because ReceiveBeginPlay is described once, on AActor.
    return ConstructEngineClass<AHUD>();
}

UClass* AGameModeBase::ClassObject()
{
    return EngineClassObject<AGameModeBase>(EClassMarks::Transient | EClassMarks::NotPlaceable,
                                            u"Game");
}

UClass* AGameModeBase::ConstructedClass()
{
    return ConstructEngineClass<AGameModeBase>();
}

UClass* UActorComponent::ClassObject()
{
    return EngineClassObject<UActorComponent>(EClassMarks::Configurable |
                                              EClassMarks::DefaultToInstanced);
}

UClass* UActorComponent::ConstructedClass()
{
    return ConstructEngineClass<UActorComponent>(ComponentEvents);
}

UClass* USceneComponent::ClassObject()
{
    // Names only this class's own mark; those given to UActorComponent are not repeated.
    return EngineClassObject<USceneComponent>(EClassMarks::HasInstancedReferences);
}

UClass* USceneComponent::ConstructedClass()
{
    return ConstructEngineClass<USceneComponent>();
}

UClass* UBlueprintFunctionLibrary::ClassObject()
{
    // Abstract, so it serves only as a base; a usable library is a derived class with marks of its
    // own.
    return EngineClassObject<UBlueprintFunctionLibrary>(EClassMarks::Abstract);
}

UClass* UBlueprintFunctionLibrary::ConstructedClass()
{
    return ConstructEngineClass<UBlueprintFunctionLibrary>();
}

UClass* UGameInstance::ClassObject()
{
    // Passes neither marks nor a category, so the template's defaults apply.
    return EngineClassObject<UGameInstance>();
}

UClass* UGameInstance::ConstructedClass()
{
    return ConstructEngineClass<UGameInstance>();
}
