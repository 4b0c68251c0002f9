#pragma once

#include "engine/core/Text.h"

// Each call writes exactly one flushed line of UTF-8: a line break in the text is spelled out.

/// Writes "Key: Value" to standard output.
void Report(FTextView Key, FTextView Value);

/// Writes the message to standard error and ends the program with status 1.
[[noreturn]] void Fatal(FTextView Message);
