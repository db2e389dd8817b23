// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal reading and printing of the software working format against the
// C++ library's conversions of x87 long doubles, which glibc rounds exactly.
#include "model/SoftDecimal.h"

#include "support/X87Bits.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <system_error>

namespace tavrolin {
namespace {

using test::FromX87;
using test::ToX87;

// Compares ReadSoftDecimal, FormatSoftGeneral and FormatSoftFixed with std::from_chars and
// std::to_chars on the same numbers. For reading, a digit string and a power of ten go through
// both readers, and the results must agree in their bits and in being out of range. For printing,
// a SoftExtended is converted to a long double with the same bits, and the two texts must be
// equal. Both tests use a fixed seed, count the differences and print only the first ten, so a
// broad failure stays readable.
std::string X87Text(long double value, std::chars_format format, int precision) {
    std::array<char, 6000> buffer{};
    // The result's error code is not consulted, so the buffer has to hold the longest text asked
    // for: the largest finite value in fixed format has 4933 digits before the point, plus sign,
    // point and decimals.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return {buffer.data(), result.ptr};
}

// Reads digits x 10^exponent both ways; returns false on a difference.
bool ReadsAlike(const std::string& digits, std::int64_t exponent, std::string& difference) {
    // The digits are a whole number without a point, so "123" with exponent -2 becomes "123e-2",
    // which is 1.23.
    const std::string text = digits + 'e' + std::to_string(exponent);
    long double x87 = 0;
    // On a range error from_chars leaves its target unchanged, so x87 keeps the 0 it started with
    // and says nothing about the value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x87);
    const DecimalReading soft = ReadSoftDecimal(digits, exponent);
    const bool x87OutOfRange = error == std::errc::result_out_of_range;
    // The values are compared only when the library found the number in range. Comparing sign,
    // exponent and significand instead of using == also tells -0 from +0.
    if (x87OutOfRange != soft.OutOfRange ||
        (!x87OutOfRange && (FromX87(x87).SignAndExponent() != soft.Value.SignAndExponent() ||
                            FromX87(x87).Significand() != soft.Value.Significand()))) {
        difference = text + ": x87 " + X87Text(x87, std::chars_format::hex, 16) +
                     (x87OutOfRange ? " (out of range)" : "") + ", software " +
                     X87Text(ToX87(soft.Value), std::chars_format::hex, 16) +
                     (soft.OutOfRange ? " (out of range)" : "");
        return false;
    }
    return true;
}

TEST(SoftDecimal, ReadingRoundsAsTheLibraryDoes) {
    std::mt19937_64 engine(42);
    long failures = 0;
    long checked = 0;
    const auto check = [&](const std::string& digits, std::int64_t exponent) {
        ++checked;
        std::string difference;
        // The counter goes up on each difference, but the message appears only for the first ten.
        // The check at the end of the test catches the rest.
        if (!ReadsAlike(digits, exponent, difference) && ++failures <= 10) {
            ADD_FAILURE() << difference;
        }
    };
    // Random digit strings over the whole range, the ends included.
    for (int i = 0; i < 20000; ++i) {
        std::string digits;
        // A 64-bit word holds any 19 digits, so lengths up to 22 fall on both sides of that limit,
        // and each tenth string may run to 60.
        const auto length = static_cast<std::int64_t>(1 + engine() % (i % 10 == 0 ? 60 : 22));
        for (std::int64_t d = 0; d < length; ++d) {
            digits.push_back(static_cast<char>('0' + engine() % 10));
        }
        // The four cases are the whole range, everyday sizes, the top and the bottom. Subtracting
        // the length in the last two makes the size independent of the digit count: the value
        // stays below 10^4920 to 10^4939, around the largest finite 1.2 x 10^4932, or below
        // 10^-4950 to 10^-4921, down among the denormals.
        const std::int64_t exponent =
            i % 4 == 0   ? static_cast<std::int64_t>(engine() % 9900) - 4960
            : i % 4 == 1 ? static_cast<std::int64_t>(engine() % 80) - 60
            : i % 4 == 2 ? 4920 + static_cast<std::int64_t>(engine() % 20) - length
                         : -4950 + static_cast<std::int64_t>(engine() % 30) - length;
        check(digits, exponent);
    }
    // Exactly halfway between two neighbours, and just either side: the
    // exact decimal expansion of (2 s + 1) x 2^(e - 1).
    for (int i = 0; i < 300; ++i) {
        // The set top bit makes the number normal, so its neighbour above is simply the
        // significand plus one.
        const std::uint64_t significand = engine() | (std::uint64_t{1} << 63);
        const int power = static_cast<int>(engine() % 200) - 100;
        const SoftExtended low =
            SoftExtended::FromBits(static_cast<std::uint16_t>(16383 + power), significand);
        // The lowest bit is at least 2^(-100 - 63), and 2^-163 needs 163 decimals, so 200 places
        // show the value exactly, without rounding.
        const std::string lowText = X87Text(ToX87(low), std::chars_format::fixed, 200);
        const std::string highText =
            X87Text(ToX87(SoftExtended::FromBits(static_cast<std::uint16_t>(16383 + power),
                                                 significand + 1)),
                    std::chars_format::fixed, 200);
        // The midpoint's digits: the two values' fixed expansions averaged.
        std::string a = lowText;
        std::string b = highText;
        // Without their points both texts are whole numbers on the same scale of 10^-200. The
        // addition pairs digits by index, so it relies on equal lengths.
        a.erase(a.find('.'), 1);
        b.erase(b.find('.'), 1);
        // The extra leading place takes the last carry.
        std::string sum(a.size() + 1, '0');
        int carry = 0;
        for (std::size_t k = a.size(); k-- > 0;) {
            const int digit = (a[k] - '0') + (b[k] - '0') + carry;
            sum[k + 1] = static_cast<char>('0' + digit % 10);
            carry = digit / 10;
        }
        sum[0] = static_cast<char>('0' + carry);
        // Halves the sum by long division from the left. For 1.2 and 1.3 the sum is "025", which
        // gives 0, 1, 2 with remainder 1, and the remainder becomes a final 5: "0125".
        std::string half;
        int remainder = 0;
        for (const char c : sum) {
            const int current = remainder * 10 + (c - '0');
            half.push_back(static_cast<char>('0' + current / 2));
            remainder = current % 2;
        }
        half.push_back(remainder != 0 ? '5' : '0');
        // Halving added one decimal place, so the count is one more than in the text. In the small
        // example it is 2, and 125 x 10^-2 is the midpoint 1.25.
        const auto fraction = static_cast<std::int64_t>(lowText.size() - lowText.find('.') - 1) + 1;
        check(half, -fraction);
        std::string above = half;
        // One more digit lifts the number above the midpoint by 10^-202, so it must go to the
        // upper neighbour. A reader that ignored far digits would still see a tie.
        above.push_back('1');
        check(above, -fraction - 1);
    }
    EXPECT_EQ(failures, 0) << "of " << checked;
}

TEST(SoftDecimal, PrintingMatchesTheLibrary) {
    std::mt19937_64 engine(7);
    long failures = 0;
    long checked = 0;
    for (int i = 0; i < 30000; ++i) {
        const std::uint64_t significand = engine() | (i % 7 == 0 ? 0 : std::uint64_t{1} << 63);
        // The whole range only now and then: its exact expansions run to
        // thousands of digits.
        const int exponent = i % 30 == 0 ? static_cast<int>(engine() % 0x7FFF)
                                         : 16383 + static_cast<int>(engine() % 260) - 130;
        const auto sign = static_cast<std::uint16_t>((engine() & 1) << 15);
        // Biased exponent 0 marks zeros and denormals, whose top significand bit is clear, so it
        // is removed there.
        SoftExtended value = SoftExtended::FromBits(
            static_cast<std::uint16_t>(sign | exponent),
            exponent == 0 ? significand & ~(std::uint64_t{1} << 63) : significand);
        if (i % 11 == 0) { // short decimals, where ties happen
            // Up to five digits with up to seven decimals: 625 x 10^-4 is 0.0625, exact in binary
            // and a tie at three decimals. The replacement comes before the conversion to x87, so
            // both printers see the same number.
            value =
                ReadSoftDecimal(std::to_string(engine() % 100000), -static_cast<int>(engine() % 8))
                    .Value;
        }
        const long double x87 = ToX87(value);
        ++checked;
        const std::string general = FormatSoftGeneral(value, 10);
        const std::string expected = X87Text(x87, std::chars_format::general, 10);
        if (general != expected && ++failures <= 10) {
            ADD_FAILURE() << "general " << X87Text(x87, std::chars_format::hex, 16) << ": "
                          << general << " against " << expected;
        }
        // Large exponents come up only when i is a multiple of 30, so together with this test
        // their long fixed texts are compared once in 150 rounds.
        if (exponent < 16383 + 200 || i % 50 == 0) {
            const std::string fixed = FormatSoftFixed(value, 3);
            const std::string fixedExpected = X87Text(x87, std::chars_format::fixed, 3);
            if (fixed != fixedExpected && ++failures <= 10) {
                ADD_FAILURE() << "fixed " << X87Text(x87, std::chars_format::hex, 16) << ": "
                              << fixed << " against " << fixedExpected;
            }
        }
    }
    // With ten digits, 12345678905 and 12345678915 are exact ties that go to the even digit, down
    // and up, and 9999999999.5 carries into an eleventh digit. 1e-5 and 1e-4 lie on either side of
    // the switch to exponent notation, and -0.0004 keeps its sign although its three decimals are
    // zeros.
    for (const long double special : {0.0L, -0.0L, 0.0005L, 0.0015L, -0.0004L, 12345678905.0L,
                                      12345678915.0L, 9999999999.5L, 1e-5L, 1e-4L, 123456.0L}) {
        EXPECT_EQ(FormatSoftGeneral(FromX87(special), 10),
                  X87Text(special, std::chars_format::general, 10));
        EXPECT_EQ(FormatSoftFixed(FromX87(special), 3),
                  X87Text(special, std::chars_format::fixed, 3));
    }
    EXPECT_EQ(failures, 0) << "of " << checked;
}

} // namespace
} // namespace tavrolin
