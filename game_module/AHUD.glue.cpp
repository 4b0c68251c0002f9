/*
 * Answers the two reflection requests for the HUD class by instantiating the shared templates with
 * one constant table, which lists no functions.
 */
#include "game_module/AHUD.h"
#include "game_module/Glue.h"

namespace
{

constexpr Glue::FClassTable Table = {
    Glue::GameCategory,
    EClassMarks::Configurable | EClassMarks::Transient | EClassMarks::NotPlaceable |
        EClassMarks::HasInstancedReferences,
};

} // namespace

UClass* AAHUD::ClassObject()
{
    return Glue::ClassObject<AAHUD, Table>();
}

UClass* AAHUD::ConstructedClass()
{
    return Glue::ConstructedClass<AAHUD, Table>();
}
