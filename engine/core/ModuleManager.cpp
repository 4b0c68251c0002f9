/*
 * Takes modules from registration to a running object and back. Registrations wait in a pending
 * list until the next factory lookup files them by name. Load makes the object, starts it and
 * appends it to a list, whose order ShutDown follows in reverse.
 */
#include "engine/core/ModuleManager.h"

#include "engine/core/Journal.h"

#include <algorithm>
#include <utility>

FModuleManager& FModuleManager::Get()
{
    static FModuleManager Manager;
    return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FNameLiteral Name,
                                                    const FModuleFactory& Factory)
{
    NoteInJournal("register module", Name.Text);
    Pending.emplace_back(Name, Factory);
}

const FModuleFactory* FModuleManager::FindFactory(FName Name)
{
    // The exchange empties the pending list, so each registration is filed once. If a name was
    // registered twice, the later factory wins.
    for (auto& [Literal, Factory] : std::exchange(Pending, {}))
    {
        Filed.insert_or_assign(FName(Literal), std::move(Factory));
    }
    const auto Found = Filed.find(Name);
    return Found == Filed.end() ? nullptr : &Found->second;
}

EModuleLoadResult FModuleManager::Load(FName Name)
{
    if (FindLoaded(Name))
    {
        return EModuleLoadResult::Loaded;
    }
    const FModuleFactory* Factory = FindFactory(Name);
    if (!Factory)
    {
        return EModuleLoadResult::NotFound;
    }
    std::unique_ptr<IModuleInterface> Module((*Factory)());
    if (!Module)
    {
        return EModuleLoadResult::FailedToInitialise;
    }
    // The module is listed only after its start-up. If A loads B from OnStartUp, the list reads B,
    // A, and A is unloaded first.
    Module->OnStartUp();
    Loaded.emplace_back(Name, std::move(Module));
    return EModuleLoadResult::Loaded;
}

IModuleInterface* FModuleManager::FindLoaded(FName Name) const
{
    const auto Found = std::find_if(Loaded.begin(), Loaded.end(),
                                    [Name](const auto& Entry) { return Entry.first == Name; });
    return Found == Loaded.end() ? nullptr : Found->second.get();
}

std::optional<FModuleStatus> FModuleManager::QueryStatus(FName Name) const
{
    if (const IModuleInterface* Module = FindLoaded(Name))
    {
        return FModuleStatus{Module->IsGameModule()};
    }
    return std::nullopt;
}

void FModuleManager::ShutDown()
{
    std::vector<IModuleInterface*> Leaving;
    for (const auto& [Name, Module] : Loaded)
    {
        if (Module->ShutsDownAutomatically())
        {
            // Inserting at the front turns the load order A, B, C into C, B, A.
            Leaving.insert(Leaving.begin(), Module.get());
        }
    }
    // A separate pass, so that every leaving module gets this call while the others still exist.
    for (IModuleInterface* Module : Leaving)
    {
        Module->OnPreUnload();
    }
    for (IModuleInterface* Module : Leaving)
    {
        Module->OnShutDown();
        // Searched anew each time, because erasing shifts the later entries. The erasure also
        // deletes the module object.
        Loaded.erase(std::find_if(Loaded.begin(), Loaded.end(),
                                  [Module](const auto& Entry)
                                  { return Entry.second.get() == Module; }));
    }
}
