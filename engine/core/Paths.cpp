/*
 * Holds the saved directory, which is Saved/ until it is set, and converts paths between engine
 * and native text: unit by unit on Windows, through the UTF-8 conversions elsewhere.
 */
#include "engine/core/Paths.h"

namespace
{

FString& SavedDirectory()
{
    static FString Directory = u"Saved/";
    return Directory;
}

} // namespace

FString ProjectSavedDirectory()
{
    return SavedDirectory();
}

void SetProjectSavedDirectory(FString Directory)
{
    SavedDirectory() = std::move(Directory);
}

FString FromNativeText(FNativeTextView Text)
{
#ifdef _WIN32
    return FString(std::u16string(Text.begin(), Text.end()));
#else
    return FString::FromUtf8(Text);
#endif
}

std::filesystem::path ToNativePath(FTextView Text)
{
#ifdef _WIN32
    return std::wstring(Text.begin(), Text.end());
#else
    return ToUtf8(Text);
#endif
}
