#pragma once

#include "engine/core/Array.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is 16 bits a character on every platform, and need not be well-formed UTF-16.
using FTextView = std::u16string_view;

/// A counted, zero-terminated string. The empty string has no character buffer.
class FString
{
public:
    FString() = default;
    FString(const char16_t* Text) : FString(FTextView(Text)) {}
    explicit FString(FTextView Text) { *this += Text; }

    /// Never fails: whatever is ill-formed becomes U+FFFD.
    static FString FromUtf8(std::string_view Text);

    bool IsEmpty() const { return Units.empty(); }
    operator FTextView() const { return {Units.data(), IsEmpty() ? 0 : Units.size() - 1}; }

    FString& operator+=(FTextView Text);

    friend bool operator==(const FString& A, const FString& B) { return A.Units == B.Units; }

private:
    std::vector<char16_t> Units;
};

inline FString operator+(FString Head, FTextView Tail)
{
    Head += Tail;
    return Head;
}

/// Never fails: an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(FTextView Text);

// Letter case, here and below, is that of ASCII letters only.
std::u16string ToLowerCase(FTextView Text);
bool EqualsIgnoringCase(FTextView A, FTextView B);
bool StartsWithIgnoringCase(FTextView Text, FTextView Start);

/// What follows the key in the first option that starts with it, in any letter case.
std::optional<FString> FindValue(const TArray<FString>& Options, FTextView Key);
