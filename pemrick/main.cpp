/*
 * Builds the application first, then its form, and exits with run's result.
 */
#include "pemrick/superq.h"
#include "toolkit/application.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    application.setDesktopEntry("io.github.tarvolo.Pemrick");
    application.createForm<TForm1>();
    return application.run();
}
