#pragma once

#include <string>

// The decimal separator of the user's locale, as the number format writes it
// (UTF-8): one character, "." until a backend says otherwise. The backend
// sets it when the program starts and again when the user's locale changes
// (the Qt backend: toolkit/qt/decimalseparatorwatch.h; the browser's:
// toolkit/web/application.cpp).
std::string decimalSeparator();
void setDecimalSeparator(std::string separator);
