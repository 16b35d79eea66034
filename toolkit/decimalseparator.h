#pragma once

#include <string>

// The decimal separator of the user's locale, as the number format writes it
// (UTF-8): one character, "." until a backend says otherwise. The backend
// reports the platform's decimal symbol when the program starts and again
// when the user's locale changes (toolkit/qt/decimalseparatorwatch.h,
// toolkit/win32/decimalseparatorwatch.h, toolkit/web/application.cpp); a
// symbol that is not exactly one character (none, or several) gives ".".
std::string decimalSeparator();
void setDecimalSeparator(const std::string& symbol);
