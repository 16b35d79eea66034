/*
 * Creates the dice window on the Qt backend; run's result becomes the exit status.
 */
#include "tarvolo/wuerfel.h"
#include "toolkit/qt/application.h"

int main(int argc, char** argv)
{
    QtApplication application(argc, argv);
    application.setDesktopEntry(TP_APPLICATION_ID);
    application.createForm<TForm2>();
    return application.run();
}
