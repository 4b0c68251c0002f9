// Does to the game's window what a user would. It sends no activation message itself.
//
//   User visit   brings a window of its own to the foreground, and closes it on a line of input
//   User close   closes the game's window

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

#include <windows.h>

namespace
{

bool Visit()
{
    HWND Window = CreateWindowExW(0, L"STATIC", L"Visitor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  200, 100, nullptr, nullptr, nullptr, nullptr);
    if (!Window || SetForegroundWindow(Window) == FALSE)
    {
        return false;
    }

    std::thread Waiter(
        [WindowThread = GetCurrentThreadId()]
        {
            std::getchar();
            PostThreadMessageW(WindowThread, WM_QUIT, 0, 0);
        });
    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0)
    {
        DispatchMessageW(&Message);
    }
    Waiter.join();
    return DestroyWindow(Window) != FALSE;
}

bool CloseGame()
{
    HWND Window = FindWindowW(nullptr, L"Tarnwick");
    return Window && PostMessageW(Window, WM_SYSCOMMAND, SC_CLOSE, 0) != FALSE;
}

} // namespace

int main(int Count, char** Values)
{
    const std::string_view Action = Count == 2 ? Values[1] : "";
    if ((Action == "visit" && Visit()) || (Action == "close" && CloseGame()))
    {
        return EXIT_SUCCESS;
    }
    std::fputs("The user could not do that.\n", stderr);
    return EXIT_FAILURE;
}
