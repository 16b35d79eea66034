#include <windows.h>

#include "toolkit/program.h"
#include "toolkit/win32/application.h"

// A program's entry point on Windows. The programs take no command line.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    Win32Application application;
    createForms(application);
    return application.run();
}
