#pragma once

#include <string>

// The decimal separator of the user's locale, for the model's
// decimalSeparator() (toolkit/decimalseparator.h): the locale's decimal
// symbol (GetLocaleInfoEx, LOCALE_SDECIMAL), as the system gives it.
//
// watchDecimalSeparator() takes it now, and again each time the system
// announces changed regional settings (WM_SETTINGCHANGE with "intl", which
// every top-level window receives): a hidden window of its own listens.
void watchDecimalSeparator();
