#include "toolkit/program.h"
#include "toolkit/qt/application.h"

// A program's entry point on the desktop, built into each program with its
// application id (TP_APPLICATION_ID, see toolkit_program).
int main(int argc, char** argv)
{
    QtApplication application(argc, argv);
    application.setDesktopEntry(TP_APPLICATION_ID);
    createForms(application);
    return application.run();
}
