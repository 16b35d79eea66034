// Checks the general number format on any finite extended value: the first
// ten bytes of the input are the value's 80-bit pattern. The text is read
// back by a parser written here from the format's rules, and its value is
// compared exactly, in big integers, with the value it was made from: it must
// lie within half a unit of the 15th significant digit, plus the little that
// the two rounding steps (to 18 digits, then to 15) may add. Where long
// double is the x87 format, the text must also be the very one that the same
// steps give on the x87 unit.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/numberformat.h"
#include "tests/fuzz/fuzzcheck.h"
#include "tests/numbers/x87bits.h"
#include "tests/numbers/x87format.h"

namespace {

// Twice a limb, for the products and borrows of one limb.
__extension__ typedef unsigned __int128 Wide;

// A non-negative integer of any size, in 64-bit limbs, lowest first, with
// just the operations the comparison needs.
class BigNumber {
public:
    explicit BigNumber(std::uint64_t value) : limbs_{value} {}

    void multiplyBy(std::uint64_t factor)
    {
        Wide carry = 0;
        for (std::uint64_t& limb : limbs_) {
            carry += static_cast<Wide>(limb) * factor;
            limb = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint64_t>(carry));
    }

    void multiplyByPowerOfTen(int n)
    {
        for (; n >= 19; n -= 19)
            multiplyBy(10'000'000'000'000'000'000ULL);
        std::uint64_t rest = 1;
        for (; n > 0; --n)
            rest *= 10;
        multiplyBy(rest);
    }

    void multiplyByPowerOfTwo(int n)
    {
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(n / 64), 0);
        if (n % 64 != 0)
            multiplyBy(std::uint64_t{1} << (n % 64));
    }

    // The distance between two numbers.
    friend BigNumber distance(const BigNumber& a, const BigNumber& b)
    {
        const bool aLarger = compare(a, b) >= 0;
        BigNumber result = aLarger ? a : b;
        const BigNumber& smaller = aLarger ? b : a;
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < result.limbs_.size(); ++i) {
            const std::uint64_t subtrahend = i < smaller.limbs_.size() ? smaller.limbs_[i] : 0;
            const Wide take = static_cast<Wide>(subtrahend) + borrow;
            borrow = result.limbs_[i] < take ? 1 : 0;
            result.limbs_[i] = static_cast<std::uint64_t>(result.limbs_[i] - take);
        }
        return result;
    }

    friend int compare(const BigNumber& a, const BigNumber& b)
    {
        const std::size_t n = std::max(a.limbs_.size(), b.limbs_.size());
        for (std::size_t i = n; i-- > 0;) {
            const std::uint64_t x = i < a.limbs_.size() ? a.limbs_[i] : 0;
            const std::uint64_t y = i < b.limbs_.size() ? b.limbs_[i] : 0;
            if (x != y)
                return x < y ? -1 : 1;
        }
        return 0;
    }

private:
    std::vector<std::uint64_t> limbs_;
};

// The value of the 80-bit pattern: sign, significand m and exponent e with
// magnitude m * 2^e.
struct Parts {
    bool negative;
    std::uint64_t significand;
    int exponent;
};

// The first ten bytes as an extended value; the integer bit is set as the
// exponent field demands, so that every input is a valid pattern. False for
// an infinity or a NaN.
bool readExtended(const std::uint8_t* data, std::size_t size, Extended& value, Parts& parts)
{
    std::uint8_t bytes[10] = {};
    std::memcpy(bytes, data, std::min<std::size_t>(size, 10));
    std::memcpy(&parts.significand, bytes, 8);
    const unsigned signAndExponent = bytes[8] | (bytes[9] << 8);
    const unsigned field = signAndExponent & 0x7fff;
    if (field == 0x7fff)
        return false;
    const std::uint64_t integerBit = std::uint64_t{1} << 63;
    parts.significand = field == 0 ? parts.significand & ~integerBit : parts.significand | integerBit;
    parts.negative = (signAndExponent & 0x8000) != 0;
    parts.exponent = (field == 0 ? 1 : static_cast<int>(field)) - 16383 - 63;
    value = Extended::fromBits(static_cast<std::uint16_t>(signAndExponent), parts.significand);
    return true;
}


// A text of the format, taken apart: its sign, its significant digits as an
// integer, their count, and E with magnitude 0.d1...dk * 10^E.
struct Reading {
    bool negative = false;
    std::uint64_t digits = 0;
    int count = 0;
    int exponent = 0;
};

bool allDigits(std::string_view s)
{
    return s.find_first_not_of("0123456789") == std::string_view::npos;
}

// Reads a text of the format the way its rules are written and checks every
// one of them on the way: the form (plain or exponent) against E, no more
// than 15 significant digits, no trailing zeros after the separator, no
// leading zeros, no "+".
Reading readBack(std::string_view text, std::string_view separator, const std::string& context)
{
    Reading r;
    if (!text.empty() && text[0] == '-') {
        r.negative = true;
        text.remove_prefix(1);
    }
    std::string_view mantissa = text;
    std::string_view power;
    const bool exponentForm = text.find('E') != std::string_view::npos;
    if (exponentForm) {
        mantissa = text.substr(0, text.find('E'));
        power = text.substr(text.find('E') + 1);
    }
    std::string_view whole = mantissa;
    std::string_view fraction;
    const std::size_t at = mantissa.find(separator);
    if (at != std::string_view::npos) {
        whole = mantissa.substr(0, at);
        fraction = mantissa.substr(at + separator.size());
        FUZZ_CHECK(!fraction.empty() && fraction.back() != '0', context);
    }
    FUZZ_CHECK(!whole.empty() && allDigits(whole) && allDigits(fraction), context);

    std::string significant;
    if (exponentForm) {
        FUZZ_CHECK(whole.size() == 1 && whole != "0", context);
        const bool negativePower = !power.empty() && power[0] == '-';
        if (negativePower)
            power.remove_prefix(1);
        FUZZ_CHECK(!power.empty() && allDigits(power) && power.size() <= 5, context);
        FUZZ_CHECK(power == "0" || power[0] != '0', context);
        r.exponent = std::stoi(std::string(power)) * (negativePower ? -1 : 1) + 1;
        FUZZ_CHECK(r.exponent > 15 || r.exponent < -3, context + ": exponent form for E = " +
                                                            std::to_string(r.exponent));
        significant = std::string(whole) + std::string(fraction);
    } else if (whole == "0") {
        FUZZ_CHECK(!fraction.empty(), context);
        const std::size_t zeros = fraction.find_first_not_of('0');
        r.exponent = -static_cast<int>(zeros);
        FUZZ_CHECK(r.exponent >= -3, context + ": plain form for E = " + std::to_string(r.exponent));
        significant = std::string(fraction.substr(zeros));
    } else {
        FUZZ_CHECK(whole[0] != '0', context);
        r.exponent = static_cast<int>(whole.size());
        FUZZ_CHECK(r.exponent <= 15, context + ": plain form for E = " + std::to_string(r.exponent));
        significant = std::string(whole) + std::string(fraction);
        significant.erase(significant.find_last_not_of('0') + 1);
    }
    r.count = static_cast<int>(significant.size());
    FUZZ_CHECK(r.count >= 1 && r.count <= 15, context + ": digits " + significant);
    r.digits = std::stoull(significant);
    return r;
}

// Whether digits * 10^(E - count) lies within 0.501 units of the 15th
// significant digit, 10^(E - 15), of significand * 2^exponent. Half a unit
// comes from the rounding to 15 digits; the first step to 18 digits adds at
// most half a unit of the 18th digit, and the scaling in extended precision
// less than that again.
bool closeEnough(const Parts& v, const Reading& r)
{
    const int textPower = r.exponent - r.count;
    const int unitPower = r.exponent - 15;
    // Every side times 2^twos * 10^tens, so that all of them are integers.
    const int twos = std::max(0, -v.exponent);
    const int tens = std::max({0, -textPower, -unitPower});

    BigNumber value(v.significand);
    value.multiplyByPowerOfTwo(v.exponent + twos);
    value.multiplyByPowerOfTen(tens);
    BigNumber text(r.digits);
    text.multiplyByPowerOfTen(textPower + tens);
    text.multiplyByPowerOfTwo(twos);
    BigNumber allowed(501);
    allowed.multiplyByPowerOfTen(unitPower + tens);
    allowed.multiplyByPowerOfTwo(twos);

    BigNumber error = distance(value, text);
    error.multiplyBy(1000);
    return compare(error, allowed) <= 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Extended value;
    Parts parts{};
    if (!readExtended(data, size, value, parts))
        return 0;

    const std::string plain = formatGeneral(value, ".");
    const std::string context = "value with significand " + std::to_string(parts.significand) +
                                " * 2^" + std::to_string(parts.exponent) + " written " +
                                shown(plain);
#ifdef TP_X87_LONG_DOUBLE
    const std::string onTheX87Unit = formatGeneralOnX87(onX87(value), ".");
    FUZZ_CHECK(plain == onTheX87Unit, context + " but on the x87 unit " + shown(onTheX87Unit));
#endif
    if (parts.significand == 0) {
        FUZZ_CHECK(plain == "0", context);
        return 0;
    }
    FUZZ_CHECK(plain != "-0", context);

    // Any separator, one byte or more, takes the place of the point and
    // changes nothing else.
    for (const std::string_view separator : {",", "\xd9\xab"}) {
        std::string withSeparator = formatGeneral(value, separator);
        const std::size_t at = withSeparator.find(separator);
        if (at != std::string::npos)
            withSeparator.replace(at, separator.size(), ".");
        FUZZ_CHECK(withSeparator == plain, context + " but with " + shown(separator) + " " +
                                               shown(formatGeneral(value, separator)));
    }

    const Reading r = readBack(plain, ".", context);
    FUZZ_CHECK(r.negative == parts.negative, context + ": sign");
    FUZZ_CHECK(closeEnough(parts, r), context + ": too far from the value");
    return 0;
}
