#include "engine/application/SlateApplication.h"

// With no window and no user, the application is activated and then left at once.
void RunBackEnd(FTextView /*Title*/)
{
    FSlateApplication::Get()->NotifyActivation(true);
    FSlateApplication::Get()->NotifyActivation(false);
}
