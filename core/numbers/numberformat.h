#pragma once

#include "core/numbers/extended.h"

#include <string>
#include <string_view>

// The general number format in which the system shows a floating-point value:
// at most 15 significant digits, trailing zeros dropped, plain digits for
// magnitudes from 0.0001 to below 10^15 and the exponent form (1,5E20) outside
// that range. Zero of either sign is written 0. The digits are found by
// scaling the magnitude to an 18-digit integer in the extended format (in
// software, so every processor finds the same digits) and then rounding on
// the 16th digit alone, so a value whose 16th to 18th digits come out as 500
// is always rounded up.
//
// decimalSeparator is written between the whole and the fractional digits; it
// is one character, in UTF-8. Nothing here looks at the C locale.
std::string formatGeneral(Extended value, std::string_view decimalSeparator);
