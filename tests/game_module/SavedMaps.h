#pragma once

#include "engine/object/Blueprint.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Testing.h"

namespace fs = std::filesystem;

/// Each test starts with no saved directory at all.
class SavedMaps : public testing::Test
{
protected:
    /// What a Blueprint gets from GetMapNames.
    FTexts List()
    {
        TArray<FString> Names;
        CallFunction(Library, u"GetMapNames", {}, &Names);
        return ToUtf8(Names);
    }

    UObject& Library = DefaultObjectOf(LoadClass(u"/Script/Tarnwick.SaveGameFunctions"));
    const fs::path Folder = "Saved/SaveGames";

private:
    FScratchFolder Scratch;
};
