/*
 * Stores each distinct text once in a set whose elements do not move, so a name can be a bare
 * pointer and equal texts give equal pointers.
 */
#include "engine/core/Name.h"

#include <set>

namespace
{

std::set<std::u16string, std::less<>>& NameTable()
{
    static std::set<std::u16string, std::less<>> Table;
    return Table;
}

FString Spell(FNameLiteral Literal)
{
    // The text Door with number 2 becomes Door_2.
    return Literal.Number == FNameLiteral::NoNumber
               ? Literal.Text
               : Literal.Text + FString::FromUtf8("_" + std::to_string(Literal.Number));
}

} // namespace

FName::FName(FTextView Text) : Entry(&*NameTable().emplace(Text).first) {}

FName::FName(FNameLiteral Literal) : FName(Spell(Literal)) {}

bool FName::Exists(FTextView Text)
{
    return NameTable().count(Text) != 0;
}
