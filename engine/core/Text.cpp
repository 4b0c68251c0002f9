/*
 * Converts between UTF-8 and UTF-16 and compares text by ASCII case. Both conversions mend
 * ill-formed input before the library converts it. Code that fills an FString must leave either an
 * empty buffer or one that ends in a single zero, since the view's length is the buffer's size
 * less one.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace
{

constexpr char16_t ReplacementCharacter = u'\uFFFD';

bool IsLeadSurrogate(char16_t Unit)
{
    return Unit >= 0xD800 && Unit <= 0xDBFF;
}

bool IsTrailSurrogate(char16_t Unit)
{
    return Unit >= 0xDC00 && Unit <= 0xDFFF;
}

char16_t LowerCaseOf(char16_t Unit)
{
    return Unit >= u'A' && Unit <= u'Z' ? static_cast<char16_t>(Unit - u'A' + u'a') : Unit;
}

} // namespace

FString FString::FromUtf8(std::string_view Text)
{
    if (Text.empty())
    {
        return {};
    }
    if (!utf8::is_valid(Text.begin(), Text.end()))
    {
        std::string Mended;
        utf8::unchecked::replace_invalid(Text.begin(), Text.end(), std::back_inserter(Mended));
        // The mended text is valid, so this recurses only once.
        return FromUtf8(Mended);
    }

    // No character takes more units than bytes, so this is the only allocation.
    FString Result;
    // The extra unit leaves room for the terminator.
    Result.Units.resize(Text.size() + 1);
    const auto End = utf8::unchecked::utf8to16(Text.begin(), Text.end(), Result.Units.begin());
    // Keeps one zero after the text. A three-byte character that becomes one unit starts with four
    // units here and ends with two.
    Result.Units.erase(std::next(End), Result.Units.end());
    return Result;
}

FString& FString::operator+=(FTextView Text)
{
    if (!Text.empty())
    {
        // Both views may point into this string's own buffer, so the result is built apart and
        // moved in last. Its final unit stays zero as the terminator.
        const FTextView Head = *this;
        std::vector<char16_t> Joined(Head.size() + Text.size() + 1);
        std::copy(Text.begin(), Text.end(), std::copy(Head.begin(), Head.end(), Joined.begin()));
        Units = std::move(Joined);
    }
    return *this;
}

std::string ToUtf8(FTextView Text)
{
    std::u16string Mended(Text);
    for (std::size_t Index = 0; Index < Mended.size(); ++Index)
    {
        // At the last unit, Index + 1 reads the string's terminating zero, which is no trail
        // surrogate.
        if (IsLeadSurrogate(Mended[Index]) && IsTrailSurrogate(Mended[Index + 1]))
        {
            ++Index;
        }
        else if (IsLeadSurrogate(Mended[Index]) || IsTrailSurrogate(Mended[Index]))
        {
            Mended[Index] = ReplacementCharacter;
        }
    }
    // This conversion throws on an unpaired surrogate, so the loop above must come first.
    return utf8::utf16to8(Mended);
}

std::u16string ToLowerCase(FTextView Text)
{
    std::u16string Result(Text);
    std::transform(Result.begin(), Result.end(), Result.begin(), LowerCaseOf);
    return Result;
}

bool EqualsIgnoringCase(FTextView A, FTextView B)
{
    return ToLowerCase(A) == ToLowerCase(B);
}

bool StartsWithIgnoringCase(FTextView Text, FTextView Start)
{
    // substr stops at the end of the text, so a text shorter than Start compares as unequal.
    return EqualsIgnoringCase(Text.substr(0, Start.size()), Start);
}

std::optional<FString> FindValue(const TArray<FString>& Options, FTextView Key)
{
    for (const FTextView Option : Options)
    {
        if (StartsWithIgnoringCase(Option, Key))
        {
            // The option Map=Demo with the key map= gives Demo. A bare Map= gives an empty string,
            // which differs from no match.
            return FString(Option.substr(Key.size()));
        }
    }
    return std::nullopt;
}
