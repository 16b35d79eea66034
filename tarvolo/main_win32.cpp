#include <windows.h>

#include "tarvolo/wuerfel.h"
#include "toolkit/win32/application.h"

// Tarvolo on Windows: the same window unit on the Win32 backend. The
// program takes no command line.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    Win32Application application;
    application.createForm<TForm2>();
    return application.run();
}
