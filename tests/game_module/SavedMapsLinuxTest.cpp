// Folders that only Linux can make.

#include "tests/game_module/SavedMaps.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using testing::UnorderedElementsAre;

/// While set, reading a folder fails once it has delivered this many more maps.
std::optional<int> MapsBeforeFailure;

TEST_F(SavedMaps, WithIllFormedNamesAreMendedAndHideNoOthers)
{
    // Each broken sequence becomes one U+FFFD, even the two-byte cut and the three-byte encoded
    // surrogate. The lone \xFF has no prefix and is skipped. A backslash is an ordinary character
    // here.
    for (const char* Entry : {"Map_a\xFFz.sav", "Map_cut\xE2\x82.sav", "Map_\xED\xA0\x80.sav",
                              "\xFF", "Map_Forest.sav", "Map_a\\b.sav"})
    {
        MakeFile(Folder / Entry);
    }
    EXPECT_THAT(List(), UnorderedElementsAre("a\uFFFDz", "cut\uFFFD", "\uFFFD", "Forest", "a\\b"));
}

TEST_F(SavedMaps, IncludeEntriesOfAnyKind)
{
    fs::create_directories(Folder);
    fs::create_symlink("Nowhere", Folder / "Map_Dangling.sav");
    // A link to itself makes any lookup of its target fail, so the listing has to go by names
    // alone.
    fs::create_symlink("Map_Loop.sav", Folder / "Map_Loop.sav");
    ASSERT_EQ(mkfifo((Folder / "Map_Pipe.sav").c_str(), 0600), 0);
    EXPECT_THAT(List(), UnorderedElementsAre("Dangling", "Loop", "Pipe"));
}

TEST_F(SavedMaps, AreNoneWhenTheFolderIsALinkLoop)
{
    fs::create_directory("Saved");
    // The target is relative to Saved, so the folder's link points at itself.
    fs::create_symlink("SaveGames", Folder);
    EXPECT_THAT(List(), IsEmpty());
}

TEST_F(SavedMaps, AreNoneWhenTheFolderIsUnreadable)
{
    MakeFile(Folder / "Map_Forest.sav");
    fs::permissions(Folder, fs::perms::none);

    // Permissions don't bind root.
    constexpr uid_t Nobody = 65534;
    const uid_t User = geteuid();
    // Root becomes an ordinary user for the listing, and other users stay as they are. The switch
    // back must come before the permissions are restored, since the other user doesn't own the
    // folder.
    ASSERT_EQ(seteuid(User == 0 ? Nobody : User), 0);
    EXPECT_THAT(List(), IsEmpty());
    ASSERT_EQ(seteuid(User), 0);

    fs::permissions(Folder, fs::perms::owner_all);
}

TEST_F(SavedMaps, EndWhereReadingTheFolderFails)
{
    for (const char* Entry : {"Map_A.sav", "Map_B.sav", "Map_C.sav"})
    {
        MakeFile(Folder / Entry);
    }
    const FTexts All = List();
    ASSERT_EQ(All.size(), 3);

    MapsBeforeFailure = 2;
    // What was read before the failure is kept, in the order of the full listing.
    EXPECT_THAT(List(), ElementsAre(All[0], All[1]));
    MapsBeforeFailure.reset();
}

} // namespace

// Takes the place of the C library's function, on which directory iteration is built.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the library's is reserved.
extern "C" dirent* readdir(DIR* Stream)
{
    // Finds the next definition after this one, which is the C library's.
    static const auto Real = reinterpret_cast<decltype(&readdir)>(dlsym(RTLD_NEXT, "readdir"));
    // An unset optional never equals 0, so reading is normal then. Starting from 2, two maps bring
    // the count to 0 and the next call fails. Setting errno tells this failure from the end of the
    // folder, which also returns null.
    if (MapsBeforeFailure == 0)
    {
        errno = EIO;
        return nullptr;
    }
    dirent* Entry = Real(Stream);
    if (MapsBeforeFailure && Entry && Entry->d_name[0] == 'M')
    {
        --*MapsBeforeFailure;
    }
    return Entry;
}
