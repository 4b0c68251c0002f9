#pragma once

#include "engine/core/Text.h"

/// The steps that registration and start-up have taken, oldest first, each as "step: subject".
/// Much of that happens before main, so this is the only way to see its order.
const std::vector<std::string>& Journal();

void NoteInJournal(std::string_view Step, FTextView Subject);
