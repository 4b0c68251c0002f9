/*
 * Calls `PreInitialiseEngine` once before the tests, after GoogleMock has taken its flags.
 */
#include "engine/launch/Launch.h"
#include "tests/support/Testing.h"

int main(int Count, char** Values)
{
    testing::InitGoogleMock(&Count, Values);
    PreInitialiseEngine();
    return RUN_ALL_TESTS();
}
