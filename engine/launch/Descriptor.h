#pragma once

#include "engine/core/Name.h"

/// A project's descriptor is the JSON file named after the project, with this extension.
inline constexpr FTextView DescriptorExtension = u".uproject";

/// The modules that a descriptor asks for, in order of loading: by phase, then as listed. A file
/// that is missing, is not JSON or has the wrong shape is a fatal error.
std::vector<FName> ReadModulesToLoad(const FString& FileName);
