/*
 * Answers the game mode's two reflection requests through the shared templates. The class and its
 * table are the template arguments, so this class gets caches of its own.
 */
#include "game_module/TarnwickGameModeBase.h"
#include "game_module/Glue.h"

namespace
{

constexpr Glue::FClassTable Table = {
    Glue::GameCategory,
    EClassMarks::Configurable | EClassMarks::Transient | EClassMarks::NotPlaceable |
        EClassMarks::HasInstancedReferences,
};

} // namespace

UClass* ATarnwickGameModeBase::ClassObject()
{
    return Glue::ClassObject<ATarnwickGameModeBase, Table>();
}

UClass* ATarnwickGameModeBase::ConstructedClass()
{
    return Glue::ConstructedClass<ATarnwickGameModeBase, Table>();
}
