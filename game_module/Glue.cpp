#include "game_module/Glue.h"

UPackage* Glue::ConstructedPackage()
{
    static constexpr FPackageRecord Record = {
        "/Script/Tarnwick",
        /*Objects=*/{}, EPackageFlags::CompiledIn,
        /*Checksums=*/{0x5461726E, 0x7769636B}, // Arbitrary: they only make the package's GUID.
    };

    static UPackage* Cache = nullptr;
    if (!Cache)
    {
        ConstructPackage(Cache, Record);
    }
    return Cache;
}
