/*
 * Turns the argument list into a project name, a commandlet flag and replay settings. Each switch
 * is searched for in the whole list, so its position doesn't matter; only the first argument can
 * name the project.
 */
#include "engine/launch/CommandLine.h"

#include "engine/launch/Descriptor.h"

#include <algorithm>

namespace
{

bool HasSwitch(const TArray<FString>& Arguments, FTextView Name)
{
    return std::any_of(Arguments.begin(), Arguments.end(),
                       [Name](FTextView Argument) {
                           // An empty argument fails the first test, which keeps substr(1) from
                           // throwing on it.
                           return Argument.find_first_of(u"-/") == 0 &&
                                  EqualsIgnoringCase(Argument.substr(1), Name);
                       });
}

std::optional<FString> ProjectNameIn(FTextView Argument)
{
    // Without a separator, npos + 1 wraps round to 0 and the whole argument is the file name.
    // "Games/Demo.uproject" yields "Demo".
    const FTextView FileName = Argument.substr(Argument.find_last_of(u"/\\") + 1);
    const std::size_t Dot = FileName.rfind(u'.');
    // A leading dash rules out a switch whose value happens to end in the extension. A leading
    // slash is let through, as an absolute path may start with one.
    if (StartsWithIgnoringCase(Argument, u"-") || Dot == FTextView::npos ||
        !EqualsIgnoringCase(FileName.substr(Dot), DescriptorExtension))
    {
        return std::nullopt;
    }
    return FString(FileName.substr(0, Dot));
}

} // namespace

FCommandLine FCommandLine::Parse(const TArray<FString>& Arguments)
{
    FCommandLine Result;
    if (Arguments.Count() != 0)
    {
        Result.ProjectName = ProjectNameIn(*Arguments.begin());
    }
    Result.bIsCommandlet = HasSwitch(Arguments, u"commandlet");
    Result.Replays.bRefuseToRecord = HasSwitch(Arguments, u"NOREPLAYS");
    Result.Replays.StreamerName = FindValue(Arguments, u"-REPLAYSTREAMEROVERRIDE=");
    if (!Result.Replays.StreamerName)
    {
        Result.Replays.StreamerName = FindValue(Arguments, u"-REPLAYSTREAMER=");
    }
    return Result;
}
