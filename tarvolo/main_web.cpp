#include "tarvolo/wuerfel.h"
#include "toolkit/web/application.h"

// Tarvolo in the browser: the page keeps the program once main has shown the
// window, so the application object outlives main.
int main()
{
    static WebApplication application;
    application.createForm<TForm2>();
    return application.run();
}
