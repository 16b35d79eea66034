#pragma once

#include "toolkit/application.h"

// The application object of a program in the browser (see
// toolkit/application.h). It installs the web backend, names the browser tab
// with the application title and takes the decimal separator from the
// browser's language. run() shows the main window and returns; the page
// keeps the program, so the application object must outlive main:
//
//     int main()
//     {
//         static WebApplication application;
//         application.createForm<TForm1>();
//         return application.run();
//     }
class WebApplication : public TApplication {
public:
    WebApplication();
};
