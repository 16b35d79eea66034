#include <gtest/gtest.h>

#include "core/numbers/numberformat.h"
#include "tests/numbers/extendedof.h"

#include <cmath>
#include <limits>

namespace {

struct FormatCase {
    Extended value;
    const char* text; // with "," as the decimal separator
};

// One row per rule, and the values on which the usual ways of writing 15
// digits part from this format.
TEST(FormatGeneral, FollowsTheRulesOfTheGeneralFormat)
{
    const std::vector<FormatCase> cases = {
        // Zero of either sign.
        {extendedOf(0.0L), "0"},
        {extendedOf(-0.0L), "0"},
        // Whole numbers, padded with zeros up to 15 digits, and fractions.
        {extendedOf(7.0L), "7"},
        {extendedOf(10.5L), "10,5"},
        {extendedOf(-10.5L), "-10,5"},
        {extendedOf(100.0L), "100"},
        {extendedOf(123456789012345.0L), "123456789012345"},
        {extendedOf(10503.0L / 1000.0L), "10,503"},
        {extendedOf(1.0L / 3.0L), "0,333333333333333"},
        {extendedOf(2.0L / 3.0L), "0,666666666666667"},
        {extendedOf(-2.0L / 3.0L), "-0,666666666666667"},
        {extendedOf(0.5L), "0,5"},
        {extendedOf(0.0001L), "0,0001"},
        {extendedOf(0.00012345678901234567L), "0,000123456789012346"},
        // The exponent form beyond 15 whole digits and below 0.0001.
        {extendedOf(1e15L), "1E15"},
        {extendedOf(1e-5L), "1E-5"},
        {extendedOf(1.5e20L), "1,5E20"},
        {extendedOf(-1.5e20L), "-1,5E20"},
        {extendedOf(0.000099999L), "9,9999E-5"},
        {extendedOf(1234567890123456.0L), "1,23456789012346E15"},
        {extendedOf(1e100L), "1E100"},
        {Extended::largest(), "1,18973149535723E4932"},
        {Extended::smallestDenormal(), "3,64519953188247E-4951"},
        // A carry out of the first digit raises the exponent.
        {extendedOf(999999999999999.5L), "1E15"},
        {extendedOf(99999.99999999999L), "100000"},
        {extendedOf(9.9999999999999995L), "10"},
        // Exact ties on the 16th digit are rounded up; printf("%.15g")
        // rounds this one to the even 10,5000610351562.
        {extendedOf(10.50006103515625L), "10,5000610351563"},
        {extendedOf(0.5000000000000025L), "0,500000000000003"},
        // Digits 16 to 18 that round to 500 in the first step are rounded up
        // in the second; exact rounding, printf("%.15g") and Qt's
        // QString::number(x, 'g', 15) all keep the 15th digit here.
        {extendedOf(1.2345678901234549996L), "1,23456789012346"},
        {extendedOf(0x1.7ce120acba65dp+3L), "11,9024814008328"},  // 11.90248140083274997
        {extendedOf(0x1.0b019e7c5f766p+4L), "16,6878952844922"},  // 16.68789528449214998
        {extendedOf(0x1.98c2317720322p+1L), "3,1934263068837"},   // 3.193426306883694998
        {extendedOf(0x1.5b61ce0d7cb8ep+3L), "10,855689073889"},   // 10.85568907388894999
        // Digits 16 to 18 that stay 499 in the first step are dropped.
        {extendedOf(1.234567890123454993L), "1,23456789012345"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatGeneral(c.value, ","), c.text) << c.text;
}

TEST(FormatGeneral, WritesTheGivenSeparatorAndNoOther)
{
    EXPECT_EQ(formatGeneral(extendedOf(10.5L), "."), "10.5");
    EXPECT_EQ(formatGeneral(extendedOf(1.5e20L), "."), "1.5E20");
    EXPECT_EQ(formatGeneral(extendedOf(0.25L), "\xd9\xab"), "0\xd9\xab" "25"); // Arabic decimal separator
    EXPECT_EQ(formatGeneral(1234567, ","), "1234567");                        // no grouping
}

} // namespace
