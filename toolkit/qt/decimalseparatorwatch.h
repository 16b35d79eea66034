#pragma once

#include <QString>

// The decimal separator of the user's locale, for the model's
// decimalSeparator() (toolkit/decimalseparator.h): the locale's decimal
// point, as Qt gives it.
//
// Qt's QLocale::system() reads the locale from LC_ALL, then LC_NUMERIC, then
// LANG, once, when the application starts. watchDecimalSeparator(), which
// setUpToolkit calls, takes the separator from it then and reads it again
// each time Qt announces a changed locale (QEvent::LocaleChange), from the
// same variables: Qt itself does not read them a second time. Called again,
// it takes the system's separator anew and keeps the one watch.
void watchDecimalSeparator();

// The name of the locale that numbers follow, from the environment as Qt reads
// it: LC_ALL, else LC_NUMERIC, else LANG, else "C".
QString numericLocaleName();
