#pragma once

// Holding objects without keeping them alive.

#include "engine/object/Object.h"

#include <algorithm>
#include <tuple>

/// Objects in the order in which they were added, each with its extras, if any. An entry dies when
/// its object is marked for destruction, and stays dead whatever takes that object's place.
template <typename TObject, typename... TExtras>
class TWeakList
{
public:
    void Add(TObject& Object, TExtras... Extras) { Entries.push_back({Object.Id, {Extras...}}); }

    /// Counts the dead entries that have not been dropped yet, too.
    std::size_t Count() const { return Entries.size(); }

    /// Visits the living among the entries that are there now, then drops the dead ones that it
    /// met. The visitor may add entries, destroy objects, and walk the list again. Linear in the
    /// entries, and allocates nothing.
    template <typename TVisitor>
    void ForEach(TVisitor Visit)
    {
        bool bMetDead = false;
        ++WalkDepth;
        for (std::size_t Index = 0, End = Entries.size(); Index < End; ++Index)
        {
            const FEntry Entry = Entries[Index];
            if (UObject* Object = ResolveObject(Entry.Id))
            {
                Visit(static_cast<TObject&>(*Object), std::get<TExtras>(Entry.Extras)...);
            }
            else
            {
                bMetDead = true;
            }
        }
        if (--WalkDepth == 0 && bMetDead)
        {
            const auto IsDead = [](const FEntry& Entry) { return !ResolveObject(Entry.Id); };
            Entries.erase(std::remove_if(Entries.begin(), Entries.end(), IsDead), Entries.end());
        }
    }

private:
    struct FEntry
    {
        FObjectId Id;
        std::tuple<TExtras...> Extras;
    };

    std::vector<FEntry> Entries;
    int WalkDepth = 0;
};

/// A multicast event whose bindings pair a weakly held object with one of its member functions.
template <typename TArgument>
class TWeakEvent
{
public:
    /// Adds a binding, whether or not there is one like it. One that is added during a broadcast
    /// hears first of the next.
    template <typename TObject>
    void AddBinding(TObject* Object, void (TObject::*Method)(TArgument))
    {
        Bindings.Add(*Object, static_cast<FMethod>(Method));
    }

    std::size_t BindingCount() const { return Bindings.Count(); }

    void Broadcast(TArgument Argument)
    {
        Bindings.ForEach([Argument](UObject& Object, FMethod Method)
                         { (Object.*Method)(Argument); });
    }

private:
    using FMethod = void (UObject::*)(TArgument);

    TWeakList<UObject, FMethod> Bindings;
};
