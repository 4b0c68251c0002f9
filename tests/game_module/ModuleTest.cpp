/*
 * Checks the project's fixed globals, the module's load and unload through the shared module
 * manager, and the memory behind the objects that its factory makes. The factory is looked up in
 * that same manager, so it has to outlive a shutdown.
 */
#include "engine/core/ModuleManager.h"
#include "engine/core/Project.h"
#include "tests/support/AllocatorSpy.h"
#include "tests/support/Testing.h"

namespace
{

TEST(Module, NamesTheProject)
{
    std::u16string Expected = u"Tarnwick";
    // Pads the name with null characters, because the matcher compares all 64 elements of the
    // array.
    Expected.resize(64);
    EXPECT_THAT(GProjectName, testing::ElementsAreArray(Expected));
    EXPECT_FALSE(GIsAgnosticExecutable);
    EXPECT_EQ(GEngineDirFallback, nullptr);
}

TEST(Module, LoadsAsAGameModuleAndUnloadsAtShutDown)
{
    FModuleManager& Modules = FModuleManager::Get();
    const FName Name(u"Tarnwick");

    ASSERT_EQ(Modules.Load(Name), EModuleLoadResult::Loaded);
    EXPECT_TRUE(Modules.QueryStatus(Name).value().bIsGameModule);
    EXPECT_TRUE(Modules.FindLoaded(Name)->CanBeReloaded());

    Modules.ShutDown();
    EXPECT_FALSE(Modules.QueryStatus(Name));
    // Shutting down forgets the module's status but keeps its factory registered.
    EXPECT_NE(Modules.FindFactory(Name), nullptr);
}

TEST(Module, FactoryMakesEachObjectInTheEnginesAllocator)
{
    const FModuleFactory* Factory = FModuleManager::Get().FindFactory(FName(u"Tarnwick"));
    ASSERT_NE(Factory, nullptr);
    FAllocatorSpy Allocator;
    {
        const std::unique_ptr<IModuleInterface> First((*Factory)());
        const std::unique_ptr<IModuleInterface> Second((*Factory)());
        EXPECT_THAT(Allocator.Allocated, ElementsAre(First.get(), Second.get()));
    }
    // Second is destroyed before First, so the order of freeing differs from that of allocation.
    EXPECT_THAT(Allocator.Freed, testing::UnorderedElementsAreArray(Allocator.Allocated));

    Allocator.bIsExhausted = true;
    EXPECT_EQ((*Factory)(), nullptr);
}

} // namespace
