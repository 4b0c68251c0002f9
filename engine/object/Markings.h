#pragma once

// The markings of a reflected declaration. The class's glue defines what they promise.

/// Opens the declaration of a reflected class, and declares:
///  - ClassObject, its class-object request;
///  - ConstructedClass, its class constructor;
///  - FEntryPoints, where entry points can reach even its private functions.
#define REFLECTED_CLASS(Class, Base)                                                               \
public:                                                                                            \
    using Super = Base;                                                                            \
    static constexpr const char16_t* NativeName = u"" #Class;                                      \
    static UClass* ClassObject();                                                                  \
    static UClass* ConstructedClass();                                                             \
    struct FEntryPoints;                                                                           \
                                                                                                   \
private:

/// A Blueprint graph can call this function.
#define BLUEPRINT_CALLABLE

/// A Blueprint subclass can implement this function. Calling it natively raises the event.
#define BLUEPRINT_EVENT

/// A class's reflected name is its native name without the first letter, the type prefix.
constexpr const char16_t* ReflectedName(const char16_t* NativeName)
{
    return NativeName + 1;
}
