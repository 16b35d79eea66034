#include "pemrick/superq.h"
#include "toolkit/application.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    application.createForm<TForm1>();
    return application.run();
}
