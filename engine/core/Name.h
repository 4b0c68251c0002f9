#pragma once

#include "engine/core/Text.h"

/// A name as it stands in the source. Making one touches no state of the engine.
struct FNameLiteral
{
    static constexpr unsigned NoNumber = 0;

    const char16_t* Text;
    unsigned Number; ///< Any but NoNumber follows the text in the name, after an underscore.
};

/// A text entered into the engine's name table for good: cheap to copy and to compare.
/// Letter case counts.
class FName
{
public:
    explicit FName(FTextView Text);
    explicit FName(FNameLiteral Literal);
    static FName FromUtf8(std::string_view Text) { return FName(FString::FromUtf8(Text)); }

    /// Whether a name was ever made of this text. Asking makes none.
    static bool Exists(FTextView Text);

    FTextView Text() const { return *Entry; }

    friend bool operator==(FName A, FName B) { return A.Entry == B.Entry; }
    friend bool operator<(FName A, FName B) { return std::less<>()(A.Entry, B.Entry); }

private:
    const std::u16string* Entry;
};
