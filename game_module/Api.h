#pragma once

/// Marks a class as part of the module's exported interface. It expands to nothing, since the
/// module is linked into one executable with the engine.
#define TARNWICK_API
