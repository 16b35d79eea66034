#include "pemrick/superq.h"
#include "toolkit/application.h"
#include "toolkit/program.h"

// Pemrick: one window, the value set editor, on whichever backend the
// program is built for.
void createForms(TApplication& application)
{
    application.createForm<TForm1>();
}
