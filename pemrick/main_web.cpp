#include "pemrick/superq.h"
#include "toolkit/web/application.h"

// Pemrick in the browser: the page keeps the program once main has shown the
// window, so the application object outlives main.
int main()
{
    static WebApplication application;
    application.createForm<TForm1>();
    return application.run();
}
