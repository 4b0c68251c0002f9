#pragma once

// What content can do, all of it by path and name. A path or a name that leads nowhere is a fatal
// error. A graph is a C++ function here, since the stand-in has no editor to draw one in.

#include "engine/object/Frame.h"

/// Takes the event's parameters from the frame, in order.
using FGraph = std::function<void(UObject& Self, FFrame& Frame)>;

UClass& LoadClass(FTextView ClassPath);

/// Makes the class "/Game.<Name>". It takes the place of an earlier one of that name.
UClass& DeriveBlueprint(FTextView Name, UClass& Base);

/// Gives a Blueprint class its implementation of an event that a base declares.
void ImplementEvent(UClass& Blueprint, FTextView EventName, FGraph Graph);

/// Calls a Blueprint-callable function as a graph does. The target of a static function is its
/// class's default object. Result is the graph's variable for the return value: a valid object of
/// the declared type, or null if the function returns nothing.
void CallFunction(UObject& Target, FTextView FunctionName,
                  const std::vector<FArgument>& Arguments = {}, void* Result = nullptr);
