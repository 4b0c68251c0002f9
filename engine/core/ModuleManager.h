#pragma once

#include "engine/core/Memory.h"
#include "engine/core/Name.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

/// The whole border between the module manager and a module.
class IModuleInterface : public FEngineAllocated
{
public:
    /// The last step of unloading.
    virtual ~IModuleInterface() = default;

    /// Sent once, right after the factory has returned the object.
    virtual void OnStartUp() {}

    /// Sent at shut-down, before any module is unloaded.
    virtual void OnPreUnload() {}

    /// Never sent: a statically linked module is not reloaded.
    virtual void OnReloaded() {}

    /// Sent right before the object is deleted.
    virtual void OnShutDown() {}

    /// Never asked, for the same reason.
    virtual bool CanBeReloaded() const { return true; }

    /// Asked at shut-down. Only a module that answers true is unloaded then.
    virtual bool ShutsDownAutomatically() const { return true; }

    /// Asked by the status query.
    virtual bool IsGameModule() const { return false; }
};

/// Makes a new module object for the caller to own, or yields null.
using FModuleFactory = std::function<IModuleInterface*()>;

enum class EModuleLoadResult
{
    Loaded,
    NotFound,
    FailedToInitialise,
};

struct FModuleStatus
{
    bool bIsGameModule;
};

class FModuleManager
{
public:
    /// Creates the manager on the first call, which may come at any point before main.
    static FModuleManager& Get();

    /// Keeps a copy of the factory on the pending list. Makes no engine name, and looks for no
    /// earlier registration.
    void RegisterStaticallyLinkedModule(FNameLiteral Name, const FModuleFactory& Factory);

    /// Files all pending registrations first. Null for a name that nothing registered.
    const FModuleFactory* FindFactory(FName Name);

    /// Creates the module object and starts it up, unless the module is loaded already.
    EModuleLoadResult Load(FName Name);

    // Both are empty for a module that is not loaded.
    IModuleInterface* FindLoaded(FName Name) const;
    std::optional<FModuleStatus> QueryStatus(FName Name) const;

    /// Unloads the modules that shut down automatically, the last loaded first.
    void ShutDown();

private:
    std::vector<std::pair<FNameLiteral, FModuleFactory>> Pending;
    std::map<FName, FModuleFactory> Filed;
    std::vector<std::pair<FName, std::unique_ptr<IModuleInterface>>> Loaded;
};

/// One static object of this type registers a module that is linked into the executable.
template <typename TModule>
class FStaticallyLinkedModuleRegistrant
{
public:
    explicit FStaticallyLinkedModuleRegistrant(FNameLiteral Name)
    {
        const FModuleFactory Factory = [this] { return CreateModule(); };
        FModuleManager::Get().RegisterStaticallyLinkedModule(Name, Factory);
    }

private:
    IModuleInterface* CreateModule() const { return new TModule; }
};
