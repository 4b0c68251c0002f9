#pragma once

#include "engine/object/Object.h"

/// The abstract base of classes that offer Blueprints static functions.
class UBlueprintFunctionLibrary : public UObject
{
    REFLECTED_CLASS(UBlueprintFunctionLibrary, UObject)
};
