#include "tarvolo/wuerfel.h"
#include "toolkit/application.h"
#include "toolkit/program.h"

// Tarvolo: one window, the dice statistics, on whichever backend the program
// is built for.
void createForms(TApplication& application)
{
    application.createForm<TForm2>();
}
