#pragma once

class TApplication;

// A program's own part: the windows it makes, the first of them its main
// window, on the application object of the backend it was built for. Each
// backend has the program's entry point, which sets its platform up, calls
// createForms and runs (toolkit/qt/programmain.cpp,
// toolkit/web/programmain.cpp, toolkit/win32/programmain.cpp); the program
// defines createForms in its main.cpp:
//
//     void createForms(TApplication& application)
//     {
//         application.createForm<TForm1>();
//     }
void createForms(TApplication& application);
