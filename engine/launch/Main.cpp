/*
 * Gives each platform its entry point and brings both to the same launch code. That code makes the
 * executable's folder the current one before anything else, because later steps open files such as
 * the descriptor by bare name. It then converts the native arguments to the engine's text and runs
 * the game.
 */
#include "engine/core/Console.h"
#include "engine/core/Paths.h"
#include "engine/launch/Launch.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace
{

/// Empty if the operating system won't tell.
std::filesystem::path ExecutablePath()
{
#ifdef _WIN32
    std::wstring Path(UNICODE_STRING_MAX_CHARS, L'\0');
    // The call returns the length it wrote, or 0 on failure, so this trims the buffer to the path
    // or to nothing.
    Path.resize(GetModuleFileNameW(nullptr, Path.data(), UNICODE_STRING_MAX_CHARS));
    return Path;
#else
    std::error_code Error;
    return std::filesystem::read_symlink("/proc/self/exe", Error);
#endif
}

int Launch(int Count, const std::filesystem::path::value_type* const* Values)
{
    std::error_code Error;
    // An empty executable path has an empty parent, which can't be made current, so the one check
    // below covers both failures.
    std::filesystem::current_path(ExecutablePath().parent_path(), Error);
    if (Error)
    {
        Fatal(u"The executable's folder can't be made the current one");
    }

    TArray<FString> Arguments;
    for (int Index = 1; Index < Count; ++Index)
    {
        Arguments.Add(FromNativeText(Values[Index]));
    }
    RunGame(FCommandLine::Parse(Arguments), &LoadContent);
    return EXIT_SUCCESS;
}

} // namespace

#ifdef _WIN32
int wmain(int Count, wchar_t** Values)
{
    // The report is the same bytes on every platform, and a console shows them as UTF-8.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // Static because the exit handler captures nothing and runs after this function's locals may
    // be gone. The console can outlive the program, so its code page has to be put back.
    static const UINT FormerCodePage = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
    std::atexit([] { SetConsoleOutputCP(FormerCodePage); });

    return Launch(Count, Values);
}
#else
int main(int Count, char** Values)
{
    return Launch(Count, Values);
}
#endif
