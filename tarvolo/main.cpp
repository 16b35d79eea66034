#include "tarvolo/wuerfel.h"
#include "toolkit/application.h"
#include "toolkit/decimalseparator.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    application.setDesktopEntry("io.github.tarvolo.Tarvolo");
    watchDecimalSeparator();
    application.createForm<TForm2>();
    return application.run();
}
