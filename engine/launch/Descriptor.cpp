/*
 * Reads a project's JSON descriptor and works out the order in which its modules load. The file is
 * read whole and parsed without exceptions, then each listed module is checked, sorted by phase
 * and stripped of repeats. Every fault goes through Reject, which doesn't return, so the code
 * after a check can rely on it.
 */
#include "engine/launch/Descriptor.h"

#include "engine/core/Console.h"
#include "engine/core/Paths.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace
{

using FJson = nlohmann::json;

// It is also in the table of phases, so a module that names it passes the check for unknown phases
// and is then left out.
constexpr std::string_view NeverLoaded = "None";

/// In order of time.
constexpr std::string_view LoadingPhases[] = {
    "EarliestPossible", "PostConfigInit", "PostSplashScreen", "PreEarlyLoadingScreen",
    "PreLoadingScreen", "PreDefault",     "Default",          "PostDefault",
    "PostEngineInit",   NeverLoaded,
};

[[noreturn]] void Reject(const FString& FileName, FTextView Fault)
{
    Fatal(u"The project descriptor " + FileName + u" " + Fault);
}

FJson ReadJson(const FString& FileName)
{
    const std::filesystem::path Path = ToNativePath(FileName);
    std::error_code Error;
    // The overload with an error code returns false instead of throwing. A folder of that name is
    // turned away here, too.
    if (!std::filesystem::is_regular_file(Path, Error))
    {
        Reject(FileName, u"is missing from the executable's folder");
    }
    const std::ifstream File(Path, std::ios::binary);
    if (!File)
    {
        Reject(FileName, u"can't be read");
    }
    std::ostringstream Contents;
    // An empty file leaves the text empty, which the parser discards, so it is rejected as not
    // being JSON.
    Contents << File.rdbuf();
    const std::string Text = Contents.str();

    // The parser would take a zero byte for the end of the text.
    FJson Json = FJson::parse(Text, nullptr, /*allow_exceptions=*/false);
    if (Json.is_discarded() || Text.find('\0') != std::string::npos)
    {
        Reject(FileName, u"is not JSON");
    }
    return Json;
}

std::string ReadText(const FString& FileName, const FJson& Module, const char* Key)
{
    // On a value that is not a JSON object, find returns end, so a list entry such as a bare
    // number is rejected here as well.
    const auto Found = Module.find(Key);
    if (Found == Module.end() || !Found->is_string())
    {
        Reject(FileName, u"has a module with no text for \"" + FString::FromUtf8(Key) + u"\"");
    }
    return Found->get<std::string>();
}

} // namespace

std::vector<FName> ReadModulesToLoad(const FString& FileName)
{
    const FJson Json = ReadJson(FileName);
    const auto Modules = Json.find("Modules");
    if (Modules == Json.end() || !Modules->is_array())
    {
        Reject(FileName, u"has no \"Modules\" list");
    }

    // The keys are addresses inside LoadingPhases, so sorting by pointer sorts by phase, and a
    // multimap keeps equal keys in order of insertion. A in "Default", B in "PreDefault" and C in
    // "Default" come out as B, A, C.
    std::multimap<const std::string_view*, FName> ByPhase;
    for (const FJson& Module : *Modules)
    {
        const FName Name = FName::FromUtf8(ReadText(FileName, Module, "Name"));
        ReadText(FileName, Module, "Type"); // The stand-in loads modules of any type.
        const std::string PhaseName = Module.contains("LoadingPhase")
                                          ? ReadText(FileName, Module, "LoadingPhase")
                                          : "Default";

        // The comparison is exact: "default" in lower case is an unknown phase.
        const auto* Phase =
            std::find(std::begin(LoadingPhases), std::end(LoadingPhases), PhaseName);
        if (Phase == std::end(LoadingPhases))
        {
            Reject(FileName, u"names the unknown loading phase " + FString::FromUtf8(PhaseName));
        }
        if (*Phase != NeverLoaded)
        {
            ByPhase.emplace(Phase, Name);
        }
    }

    std::vector<FName> Names;
    for (const auto& [Phase, Name] : ByPhase)
    {
        // The first appearance wins, so a module listed under two phases loads in the earlier one.
        if (std::find(Names.begin(), Names.end(), Name) == Names.end())
        {
            Names.push_back(Name);
        }
    }
    return Names;
}
