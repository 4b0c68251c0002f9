// Entries that only Windows can make.

#include "engine/core/Paths.h"
#include "tests/game_module/SavedMaps.h"

#include <windows.h>

namespace
{

TEST_F(SavedMaps, IncludeHiddenAndSystemFiles)
{
    const fs::path File = Folder / "Map_Secret.sav";
    MakeFile(File);
    ASSERT_TRUE(SetFileAttributesW(File.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    EXPECT_THAT(List(), ElementsAre("Secret"));
}

// Wine can't create a file of such a name, so this checks the conversion that the listing uses.
TEST_F(SavedMaps, KeepAnUnpairedSurrogate)
{
    EXPECT_EQ(FromNativeText(L"a\xD800z"), FString(u"a\xD800z"));
}

} // namespace
