#pragma once

// What the primary game module must define, once each and as constant-initialised data.

/// The project's name, zero-terminated. Launch may rewrite its letter case.
extern char16_t GProjectName[64];

/// False when the executable runs only the project that GProjectName names.
extern bool GIsAgnosticExecutable;

/// A path from the executable's folder to a second engine folder, or null for none.
extern const char16_t* GEngineDirFallback;
