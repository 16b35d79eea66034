#include "toolkit/win32/application.h"

#include <objbase.h>

#include "toolkit/win32/backend.h"
#include "toolkit/win32/decimalseparatorwatch.h"

Win32Application::Win32Application()
    : com_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
{
    static Win32Backend win32Backend;
    installBackend(&win32Backend);
    watchDecimalSeparator();
}

Win32Application::~Win32Application()
{
    // The windows go while the system they live in is still set up.
    releaseForms();
    if (com_)
        CoUninitialize();
}
