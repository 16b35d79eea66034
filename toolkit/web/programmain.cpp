#include "toolkit/program.h"
#include "toolkit/web/application.h"

// A program's entry point in the browser: the page keeps the program once
// main has shown the window, so the application object outlives main.
int main()
{
    static WebApplication application;
    createForms(application);
    return application.run();
}
