#include <windows.h>

#include "pemrick/superq.h"
#include "toolkit/win32/application.h"

// Pemrick on Windows: the same window unit on the Win32 backend. The
// program takes no command line.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    Win32Application application;
    application.createForm<TForm1>();
    return application.run();
}
