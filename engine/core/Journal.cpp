/*
 * Keeps the steps in a function-local static, which exists from its first use, so static
 * initialisers can add to it.
 */
#include "engine/core/Journal.h"

namespace
{

std::vector<std::string>& Entries()
{
    static std::vector<std::string> All;
    return All;
}

} // namespace

const std::vector<std::string>& Journal()
{
    return Entries();
}

void NoteInJournal(std::string_view Step, FTextView Subject)
{
    Entries().push_back(std::string(Step) + ": " + ToUtf8(Subject));
}
