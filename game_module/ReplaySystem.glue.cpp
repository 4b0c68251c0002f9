/*
 * Makes the three replay functions callable from Blueprints. A call arrives at an exec function,
 * which takes the arguments from the frame in declared order, closes the parameter list and then
 * calls the C++ function. The constant descriptions further down state the same names, kinds and
 * order for the engine, and the class table ties descriptions and entry points to the class.
 */
#include "game_module/ReplaySystem.h"
#include "engine/framework/GameInstance.h"
#include "engine/object/Frame.h"
#include "game_module/Glue.h"

// A member of the class, because the functions it calls are private there and a nested struct may
// reach them.
struct UReplaySystem::FEntryPoints
{
    static void execReplayPlay(UObject* /*Context*/, FFrame& Frame, void* /*Result*/)
    {
        CallWithInstanceAndName(&ReplayPlay, Frame);
    }

    static void execReplayRecord(UObject* /*Context*/, FFrame& Frame, void* /*Result*/)
    {
        CallWithInstanceAndName(&ReplayRecord, Frame);
    }

    static void execReplayStop(UObject* /*Context*/, FFrame& Frame, void* /*Result*/)
    {
        UGameInstance* instance = nullptr;
        Frame.TakeParameter(instance);
        Frame.CloseParameters();
        ReplayStop(instance);
    }

private:
    // Playing and recording share a signature, so one reader serves both. The order in which it
    // takes the parameters must stay that of InstanceAndName below.
    static void CallWithInstanceAndName(void (*Function)(UGameInstance*, FString), FFrame& Frame)
    {
        UGameInstance* instance = nullptr;
        FString Replayname;
        Frame.TakeParameter(instance);
        Frame.TakeParameter(Replayname);
        Frame.CloseParameters();
        Function(instance, Replayname);
    }
};

namespace
{

// Each name pairs an entry point with the description of the same name, so a function that is
// renamed has to change in both places.
constexpr FNativeFunction Natives[] = {
    {"ReplayPlay", &UReplaySystem::FEntryPoints::execReplayPlay},
    {"ReplayRecord", &UReplaySystem::FEntryPoints::execReplayRecord},
    {"ReplayStop", &UReplaySystem::FEntryPoints::execReplayStop},
};

// The class table holds a plain function pointer without arguments, so the class and its list are
// named here.
void RegisterReplaySystemNatives()
{
    RegisterNativeFunctions(UReplaySystem::ClassObject(), Natives);
}

// The class is given as the address of its constructor function, not as an object, which keeps the
// description a compile-time constant.
constexpr FParameterDescription Instance = {"instance", EParameterKind::Object,
                                            EParameterMarks::Parameter,
                                            &UGameInstance::ConstructedClass};
constexpr FParameterDescription Name = {"Replayname", EParameterKind::String,
                                        EParameterMarks::Parameter};
constexpr FParameterDescription InstanceAndName[] = {Instance, Name};
constexpr FParameterDescription InstanceOnly[] = {Instance};

constexpr FClassConstructor Owner = &UReplaySystem::ConstructedClass;
// The shared library marks leave the access open. Private agrees with the declarations in the
// class.
constexpr EFunctionMarks Marks = Glue::LibraryFunctionMarks | EFunctionMarks::Private;

constexpr FFunctionDescription ReplayPlay = {Owner, "ReplayPlay", Marks, InstanceAndName};
constexpr FFunctionDescription ReplayRecord = {Owner, "ReplayRecord", Marks, InstanceAndName};
constexpr FFunctionDescription ReplayStop = {Owner, "ReplayStop", Marks, InstanceOnly};

// Must stay sorted by name, as FClassTable requires: Play, Record, Stop.
constexpr FListedFunction Functions[] = {
    Glue::Listed<ReplayPlay>,
    Glue::Listed<ReplayRecord>,
    Glue::Listed<ReplayStop>,
};

constexpr Glue::FClassTable Table = {
    Glue::NoCategory,
    EClassMarks::None,
    Functions,
    &RegisterReplaySystemNatives,
};

} // namespace

UClass* UReplaySystem::ClassObject()
{
    return Glue::ClassObject<UReplaySystem, Table>();
}

UClass* UReplaySystem::ConstructedClass()
{
    return Glue::ConstructedClass<UReplaySystem, Table>();
}
