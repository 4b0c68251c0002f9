/*
 * Lists saved maps through the Blueprint call and compares the names with what was put into a
 * scratch folder. The tests cover which entries count, which folder is read and in what order, and
 * how the result reaches the caller. The last two count allocations, with the native function
 * called directly as the yardstick.
 */
#include "tests/game_module/SavedMaps.h"

#include "engine/core/Paths.h"
#include "game_module/SaveGameFunctions.h"
#include "tests/support/Allocations.h"

namespace
{

TEST_F(SavedMaps, AreTheNamesBetweenThePrefixAndTheExtension)
{
    // Only the outer prefix and extension are cut, so "Map_Map_.sav.sav" gives "Map_.sav", and
    // "Map_.sav" gives an empty name. Both match by exact case. A folder with a fitting name
    // counts as an entry, but what lies inside a folder is not listed.
    const std::pair<std::string, FTexts> Cases[] = {
        {"Map_Forest.sav", {"Forest"}},
        {"Map_A.b.sav", {"A.b"}},
        {"Map_A..sav", {"A."}},
        {"Map_.sav", {""}},
        {"Map_Map_.sav.sav", {"Map_.sav"}},
        {"Map_ Fôret 森 🌲.sav", {" Fôret 森 🌲"}},
        {"Map_Old.sav/Map_Inside.sav", {"Old"}},
        {"Backup/Map_Inside.sav", {}},
        {"Slot1.sav", {}},
        {".sav", {}},
        {"Map.sav", {}},
        {"Map_", {}},
        {"Map_sav", {}},
        {"Map_Forestsav", {}},
        {"XMap_Forest.sav", {}},
        {"map_Forest.sav", {}},
        {"MAP_Forest.sav", {}},
        {"\u014Dap_Forest.sav", {}}, // The low byte of its first character is an 'M'.
        {"Map_Forest.SAV", {}},
        {"Map_Forest.sav.bak", {}},
        {"Map_Forest", {}},
    };
    for (const auto& [Entry, Expected] : Cases)
    {
        MakeFile(Folder / fs::u8path(Entry));
        EXPECT_EQ(List(), Expected) << Entry;
        // Clears the folder, so that the next case lists its own entry alone.
        fs::remove_all(Folder);
    }
}

TEST_F(SavedMaps, AreNoneWhenThereIsNoFolderToRead)
{
    EXPECT_THAT(List(), IsEmpty());
    // Listing must not create the folder as a side effect.
    EXPECT_FALSE(fs::exists("Saved"));

    // First Saved is a file, then SaveGames inside it. The second round leaves Saved behind as a
    // folder, which the create_directory call below needs, as it makes one level only.
    for (const fs::path& File : {fs::path("Saved"), Folder})
    {
        MakeFile(File);
        EXPECT_THAT(List(), IsEmpty()) << File;
        fs::remove(File);
    }

    fs::create_directory(Folder);
    EXPECT_THAT(List(), IsEmpty());
}

TEST_F(SavedMaps, AreLookedForWhereTheEngineSaysAtEachCall)
{
    MakeFile(Folder / "Map_Forest.sav");
    MakeFile(fs::u8path("Spëler 森/SaveGames/Map_Harbour.sav"));
    const FString Usual = ProjectSavedDirectory();

    SetProjectSavedDirectory(u"Spëler 森/");
    EXPECT_THAT(List(), ElementsAre("Harbour"));
    // The setting is shared by the whole process, so it must be put back for later tests. Going
    // back also shows that the path isn't remembered from the first call.
    SetProjectSavedDirectory(Usual);
    EXPECT_THAT(List(), ElementsAre("Forest"));
}

TEST_F(SavedMaps, KeepTheFileSystemsOrder)
{
    // Windows lists "a" before "B"; a sort by code unit would not.
    for (const std::string Name : {"m", "B", "z", "a", "Y", "10", "9", "k", "C"})
    {
        MakeFile(Folder / ("Map_" + Name + ".sav"));
    }
    FTexts Expected;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder))
    {
        // The stem drops ".sav" and substr(4) drops "Map_", so a bare walk of the folder yields
        // the expected names in its own order.
        Expected.push_back(Entry.path().stem().string().substr(4));
    }
    EXPECT_EQ(List(), Expected);
}

TEST_F(SavedMaps, ReplaceWhatTheResultHeld)
{
    TArray<FString> Names = {u"Stale", u"Older"};
    MakeFile(Folder / "Map_Forest.sav");
    CallFunction(Library, u"GetMapNames", {}, &Names);
    EXPECT_THAT(ToUtf8(Names), ElementsAre("Forest"));

    // With the folder gone, the call must still empty the array and not leave the earlier names in
    // it.
    fs::remove_all(Folder);
    CallFunction(Library, u"GetMapNames", {}, &Names);
    EXPECT_THAT(ToUtf8(Names), IsEmpty());
}

TEST_F(SavedMaps, ReachTheResultWithoutBeingCopied)
{
    MakeFile(Folder / "Map_Forest.sav");
    UFunction* Function = Library.FindFunctionStrictly(FName(u"GetMapNames"));
    TArray<FString> ReturnValue;

    const std::size_t Direct = AllocationsDuring(&USaveGameFunctions::GetMapNames);
    // ReturnValue starts empty, so a copy of the list on its way into it would show up as extra
    // allocations over the direct call.
    EXPECT_EQ(AllocationsDuring([&] { Library.ProcessEvent(Function, &ReturnValue); }), Direct);
    EXPECT_THAT(ToUtf8(ReturnValue), ElementsAre("Forest"));
}

TEST_F(SavedMaps, CostNoMemoryForEntriesThatAreSkipped)
{
    const auto AllocationsBeyondABareWalk = [this]
    {
        // Walking the folder can allocate for each entry by itself. Subtracting a bare walk leaves
        // the listing's own share, which skipped entries must not raise.
        return AllocationsDuring(&USaveGameFunctions::GetMapNames) -
               AllocationsDuring([this]
                                 { return std::distance(fs::directory_iterator(Folder), {}); });
    };
    MakeFile(Folder / "Map_Forest.sav");
    const std::size_t Before = AllocationsBeyondABareWalk();

    // The first two fail on the prefix and the last on the extension, so both ways of being
    // skipped are covered.
    for (const char* Entry : {"Slot1.sav", "Slot2.sav", "Map_Forest.sav.bak"})
    {
        MakeFile(Folder / Entry);
    }
    EXPECT_EQ(AllocationsBeyondABareWalk(), Before);
}

} // namespace
