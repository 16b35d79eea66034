#pragma once

#include "toolkit/application.h"

// The application object of a program on Windows (see
// toolkit/application.h): it sets up COM for the accessible objects that
// the controls hand to screen readers, installs the Win32 backend and
// watches the decimal separator of the user's locale. The programs take no
// command line.
//
//     int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
//     {
//         Win32Application application;
//         application.createForm<TForm1>();
//         return application.run();
//     }
class Win32Application : public TApplication {
public:
    Win32Application();
    ~Win32Application() override;
    Win32Application(const Win32Application&) = delete;
    Win32Application& operator=(const Win32Application&) = delete;

private:
    bool com_ = false;
};
