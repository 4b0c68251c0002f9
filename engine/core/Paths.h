#pragma once

#include "engine/core/Text.h"

#include <filesystem>

/// The project's saved directory. It ends in "/", and may be relative to the current folder.
FString ProjectSavedDirectory();
void SetProjectSavedDirectory(FString Directory);

/// Text as the operating system holds it: 16-bit units on Windows, UTF-8 elsewhere.
using FNativeTextView = std::basic_string_view<std::filesystem::path::value_type>;

// Unlike the conversions of std::filesystem::path, these two never throw. On Windows the units
// pass untouched; elsewhere whatever is ill-formed becomes U+FFFD.
FString FromNativeText(FNativeTextView Text);
std::filesystem::path ToNativePath(FTextView Text);
