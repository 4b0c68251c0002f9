// The primary game module: the project's name, the module object, and all that runs before main.

#include "engine/core/ModuleManager.h"
#include "engine/core/Project.h"
#include "game_module/AHUD.h"
#include "game_module/FocusChecker.h"
#include "game_module/Glue.h"
#include "game_module/ReplaySystem.h"
#include "game_module/SaveGameFunctions.h"
#include "game_module/TarnwickGameModeBase.h"

char16_t GProjectName[64] = u"Tarnwick";
bool GIsAgnosticExecutable = false;
const char16_t* GEngineDirFallback = nullptr;

namespace
{

/// Apart from GProjectName, whose letter case the engine may rewrite.
constexpr FNameLiteral ModuleName = {u"Tarnwick", FNameLiteral::NoNumber};

class FTarnwickModule final : public IModuleInterface
{
public:
    bool IsGameModule() const override { return true; }
};

} // namespace

// The order below is a contract. The language keeps it only within one source file, so every
// static initialiser of the module belongs here.

const FStaticallyLinkedModuleRegistrant<FTarnwickModule> Registrant(ModuleName);

const FName Glue::WindowFocusChangeName(u"WindowFocusChange");

const Glue::TClassRegistrant<AAHUD> HUD;
const Glue::TClassRegistrant<UFocusChecker> FocusChecker;
const Glue::TClassRegistrant<ATarnwickGameModeBase> GameModeBase;
const Glue::TClassRegistrant<UReplaySystem> ReplaySystem;
const Glue::TClassRegistrant<USaveGameFunctions> SaveGameFunctions;
