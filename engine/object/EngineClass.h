#pragma once

// The glue of the engine's own classes. They are not queued: each comes into being when a module
// or content first asks for it.

#include "engine/object/Registration.h"

/// The body of an engine class's class-object request.
template <typename TClass>
UClass* EngineClassObject(EClassMarks Marks = EClassMarks::None,
                          const char16_t* ConfigCategory = u"Engine")
{
    static UClass* Cache = nullptr;
    if (!Cache)
    {
        MakeClassObject(Cache, {u"/Script/Engine", ReflectedName(TClass::NativeName), [] {},
                                ConfigCategory, &ConstructObject<TClass>, sizeof(TClass),
                                Marks | EClassMarks::Native, TClass::Super::ClassObject(),
                                UObject::ClassObject()});
    }
    return Cache;
}

/// The body of an engine class's class constructor. Its only functions are Blueprint events.
template <typename TClass>
UClass* ConstructEngineClass(TTable<FFunctionDescription> Events = {})
{
    UClass* Class = TClass::ClassObject();
    if (!Class->IsConstructed())
    {
        TClass::Super::ConstructedClass();
        Class->BeginConstruction();
        for (const FFunctionDescription& Event : Events)
        {
            UFunction& Function = Class->MakeFunction(Event);
            Class->Functions[Function.Name] = &Function;
        }
    }
    return Class;
}
