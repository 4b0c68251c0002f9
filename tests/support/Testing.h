#pragma once

// What nearly every test file needs.

#include "engine/core/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

using FTexts = std::vector<std::string>;

inline void PrintTo(const FString& Text, std::ostream* Stream)
{
    *Stream << '"' << ToUtf8(Text) << '"';
}

inline FTexts ToUtf8(const TArray<FString>& Strings)
{
    FTexts Texts;
    for (const FString& String : Strings)
    {
        Texts.push_back(ToUtf8(String));
    }
    return Texts;
}

/// The words of a text, as a shell would hand them to the game.
inline TArray<FString> Words(const std::string& Text)
{
    TArray<FString> Result;
    std::istringstream Stream(Text);
    for (std::string Word; Stream >> Word;)
    {
        Result.Add(FString::FromUtf8(Word));
    }
    return Result;
}
