/*
 * Runs the game behind one plain window and turns its messages into activation notifications.
 * RunBackEnd makes the window and pumps messages until WM_QUIT, while HandleMessage receives them
 * and passes activation on to the Slate application.
 */
#include "engine/application/SlateApplication.h"
#include "engine/core/Console.h"

#include <windows.h>

namespace
{

LRESULT CALLBACK HandleMessage(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message)
    {
    case WM_ACTIVATEAPP:
        // Windows sends a nonzero WParam when the application gains activation and zero when it
        // loses it.
        FSlateApplication::Get()->NotifyActivation(WParam != 0);
        return 0;
    case WM_DESTROY:
        // Posts WM_QUIT, for which GetMessageW returns 0, so the loop in RunBackEnd ends.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(Window, Message, WParam, LParam);
    }
}

/// Null if there is nowhere to show one.
HWND MakeWindow(const std::wstring& Title)
{
    WNDCLASSW Class{};
    Class.lpfnWndProc = HandleMessage;
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    Class.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    Class.lpszClassName = L"GameWindow";
    RegisterClassW(&Class);

    return CreateWindowExW(0, Class.lpszClassName, Title.c_str(), WS_OVERLAPPEDWINDOW,
                           CW_USEDEFAULT, CW_USEDEFAULT, 640, 360, nullptr, nullptr,
                           Class.hInstance, nullptr);
}

} // namespace

// One plain window, until the user closes it.
void RunBackEnd(FTextView Title)
{
    HWND Window = MakeWindow(std::wstring(Title.begin(), Title.end()));
    if (!Window)
    {
        Fatal(u"No window can be made here; start the game with -commandlet to run without one");
    }
    ShowWindow(Window, SW_SHOWNORMAL);
    SetForegroundWindow(Window);

    MSG Message;
    // GetMessageW returns -1 on an error, so a plain test for nonzero would keep looping.
    while (GetMessageW(&Message, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
}
