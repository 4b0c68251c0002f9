/*
 * Holds replays in a map keyed by the lower-case form of the name, while the record itself keeps
 * the spelling the recording began with. Starting writes a whole new record marked live, finishing
 * clears that mark, and a lookup returns the record in either state.
 */
#include "engine/replay/InMemoryStreamer.h"

#include <random>

namespace
{

FString NewGuidText()
{
    constexpr FTextView Digits = u"0123456789ABCDEF";
    std::random_device Random;
    std::u16string Text(32, u'0');
    for (char16_t& Digit : Text)
    {
        // Sixteen divides the range of random_device evenly, so no digit is favoured.
        Digit = Digits[Random() % Digits.size()];
    }
    return FString(Text);
}

} // namespace

void FInMemoryStreamer::RegisterModule()
{
    static const FStaticallyLinkedModuleRegistrant<FInMemoryStreamer> Registrant(
        {u"InMemoryNetworkReplayStreaming", FNameLiteral::NoNumber});
}

FString FInMemoryStreamer::StartRecording(const FString& Name, const FString& MapName)
{
    FString StoredName = Name.IsEmpty() ? NewGuidText() : Name;
    ByLowerCaseName[ToLowerCase(StoredName)] = {StoredName, MapName, true};
    return StoredName;
}

void FInMemoryStreamer::FinishRecording(const FString& Name)
{
    ByLowerCaseName[ToLowerCase(Name)].bIsLive = false;
}

const FReplay* FInMemoryStreamer::Find(const FString& Name) const
{
    const auto Found = ByLowerCaseName.find(ToLowerCase(Name));
    // Points into the map, whose nodes stay in place when other names are added. Recording the
    // same name again overwrites the replay behind the pointer.
    return Found == ByLowerCaseName.end() ? nullptr : &Found->second;
}
