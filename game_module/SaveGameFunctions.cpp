#include "game_module/SaveGameFunctions.h"

#include "engine/core/Paths.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace
{

constexpr std::string_view Prefix = "Map_";
constexpr std::string_view Extension = ".sav";

/// The text between the prefix and the extension, if the entry's name has both.
///
/// It works on a view, because path's own accessors copy, and its conversions throw on a name
/// that is ill-formed.
std::optional<FNativeTextView> MapNameOf(const fs::path& Entry)
{
    FNativeTextView Name = Entry.native();
    Name.remove_prefix(Name.rfind(fs::path::preferred_separator) + 1);

    if (Name.size() < Prefix.size() + Extension.size() ||
        !std::equal(Prefix.begin(), Prefix.end(), Name.begin()) ||
        !std::equal(Extension.rbegin(), Extension.rend(), Name.rbegin()))
    {
        return std::nullopt;
    }
    Name.remove_prefix(Prefix.size());
    Name.remove_suffix(Extension.size());
    return Name;
}

} // namespace

TArray<FString> USaveGameFunctions::GetMapNames()
{
    const fs::path Folder = ToNativePath(ProjectSavedDirectory() + u"SaveGames");

    TArray<FString> Names;
    std::error_code Error;
    if (!fs::exists(fs::status(Folder, Error)))
    {
        return Names;
    }

    // Not a range-based loop, whose increment would throw.
    for (fs::directory_iterator Entry(Folder, Error), End; !Error && Entry != End;
         Entry.increment(Error))
    {
        if (const auto Name = MapNameOf(Entry->path()))
        {
            Names.Add(FromNativeText(*Name));
        }
    }
    return Names;
}
