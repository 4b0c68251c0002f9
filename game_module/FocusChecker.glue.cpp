/*
 * Describes the component class and its one Blueprint event to the reflection system, and supplies
 * the C++ side of that event. A C++ call packs its argument into a record and passes it to
 * ProcessEvent, together with the function looked up by name on this object, so a Blueprint's
 * implementation is what runs.
 */
#include "game_module/FocusChecker.h"
#include "game_module/Glue.h"

namespace
{

/// The engine reads this record by the declaration below, so the two must agree.
struct WindowFocusChangeParms
{
    bool focused;
};
// One bool and no padding, to match the single parameter described below.
static_assert(sizeof(WindowFocusChangeParms) == 1);

constexpr FParameterDescription Parameters[] = {
    {"focused", EParameterKind::Bool, EParameterMarks::Parameter},
};

constexpr FFunctionDescription WindowFocusChange = {
    &UFocusChecker::ConstructedClass,
    "WindowFocusChange",
    EFunctionMarks::Public | EFunctionMarks::Event | EFunctionMarks::BlueprintImplemented |
        EFunctionMarks::BlueprintCallable,
    Parameters,
};

constexpr FListedFunction Functions[] = {Glue::Listed<WindowFocusChange>};

// No natives are given, because the event's body comes from a Blueprint and there is no C++ entry
// point to register.
constexpr Glue::FClassTable Table = {
    Glue::EngineCategory,
    EClassMarks::Configurable | EClassMarks::DefaultToInstanced |
        EClassMarks::HasInstancedReferences,
    Functions,
};

} // namespace

UClass* UFocusChecker::ClassObject()
{
    return Glue::ClassObject<UFocusChecker, Table>();
}

UClass* UFocusChecker::ConstructedClass()
{
    return Glue::ConstructedClass<UFocusChecker, Table>();
}

void UFocusChecker::WindowFocusChange(bool focused)
{
    WindowFocusChangeParms Record{focused};
    // The lookup is repeated at each raise, so an implementation that a Blueprint gains later is
    // found too.
    ProcessEvent(FindFunctionStrictly(Glue::WindowFocusChangeName), &Record);
}
