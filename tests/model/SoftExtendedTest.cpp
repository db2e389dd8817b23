// SPDX-License-Identifier: GPL-3.0-or-later
// The software working format against the x87 unit, bit for bit: every
// operation on edge operands and on millions of random ones.
#include "model/SoftExtended.h"

#include "support/X87Bits.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

using test::FromX87;
using test::ToX87;

// Runs SoftExtended and long double side by side on the same bit patterns and compares what comes
// out. Operands come from the fixed edge list, from hand-picked corner pairs or from
// RandomOperands. Differences sends each pair through both halves of an Operation, compares the
// raw bits and the ordering operators, and keeps the counts that the tests check at the end.
// Conversions, scaling and rounding to integers are compared with the matching library calls
// instead. Failure messages show a value as sign and exponent, then significand, in hex.
std::string Bits(SoftExtended value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04X:%016llX", value.SignAndExponent(),
                  static_cast<unsigned long long>(value.Significand()));
    return text.data();
}

// Operands that find the corners: zeros, denormals, the ends of the range,
// infinities, NaNs, and significands all ones or with one bit set.
std::vector<SoftExtended> EdgeOperands() {
    // Each entry is a biased exponent and a 64-bit significand whose top bit is the integer bit,
    // so 2.5 is 1.25 x 2^1: exponent 16384 and significand A000000000000000.
    const std::vector<std::pair<std::uint16_t, std::uint64_t>> magnitudes = {
        {0, 0},                           // zero
        {0, 1},                           // smallest denormal
        {0, 0x7FFFFFFFFFFFFFFF},          // largest denormal
        {0, 0x4000000000000001},          // a denormal
        {1, 0x8000000000000000},          // smallest normal
        {1, 0xFFFFFFFFFFFFFFFF},          // just below 2^-16381
        {64, 0x8000000000000001},         // 64 above the smallest
        {16383, 0x8000000000000000},      // 1
        {16383, 0xC000000000000000},      // 1.5
        {16383, 0xFFFFFFFFFFFFFFFF},      // just below 2
        {16383, 0x8000000000000001},      // just above 1
        {16384, 0xA000000000000000},      // 2.5
        {16383 + 63, 0xFFFFFFFFFFFFFFFF}, // 2^64 - 1
        {16383 - 64, 0x8000000000000000}, // 2^-64
        {0x7FFE, 0xFFFFFFFFFFFFFFFF},     // largest finite
        {0x7FFE, 0x8000000000000000},     // 2^16383
        {0x7FFF, 0x8000000000000000},     // infinity
        {0x7FFF, 0xC000000000000000},     // quiet NaN
        {0x7FFF, 0xC000000000000123},     // quiet NaN with a payload
        {0x7FFF, 0x8000000000000456},     // signalling NaN
    };
    std::vector<SoftExtended> operands;
    for (const auto& [exponent, significand] : magnitudes) {
        operands.push_back(SoftExtended::FromBits(exponent, significand));
        // The sign is bit 15, above the exponent, so the 20 magnitudes give 40 operands, with
        // negative zero, infinity and NaNs among them.
        operands.push_back(SoftExtended::FromBits(exponent | 0x8000u, significand));
    }
    return operands;
}

// Pairs one operator on the software type with the same operator on long double, so that one
// checking routine serves the whole table.
struct Operation {
    const char* Name;
    SoftExtended (*Soft)(SoftExtended, SoftExtended);
    long double (*X87)(long double, long double);
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// Operation.
const std::array<Operation, 4> kOperations{{
    {"+", [](SoftExtended a, SoftExtended b) { return a + b; },
     [](long double a, long double b) { return a + b; }},
    {"-", [](SoftExtended a, SoftExtended b) { return a - b; },
     [](long double a, long double b) { return a - b; }},
    {"*", [](SoftExtended a, SoftExtended b) { return a * b; },
     [](long double a, long double b) { return a * b; }},
    {"/", [](SoftExtended a, SoftExtended b) { return a / b; },
     [](long double a, long double b) { return a / b; }},
}};

// Counts disagreements and reports the first few.
class Differences {
public:
    // Does the operation both ways and compares the results, then compares the ordering of the
    // operands. One call counts as one check but can add two failures, one for the result and one
    // for the comparison.
    void Check(const Operation& op, SoftExtended a, SoftExtended b) {
        ++checked_;
        const SoftExtended soft = op.Soft(a, b);
        const SoftExtended x87 = FromX87(op.X87(ToX87(a), ToX87(b)));
        // Bits are compared because == would call two equal NaNs different and would accept -0 for
        // +0.
        if (soft.SignAndExponent() != x87.SignAndExponent() ||
            soft.Significand() != x87.Significand()) {
            if (++failures_ <= 10) {
                ADD_FAILURE() << Bits(a) << ' ' << op.Name << ' ' << Bits(b) << ": software "
                              << Bits(soft) << ", x87 " << Bits(x87);
            }
        }
        const long double x = ToX87(a);
        const long double y = ToX87(b);
        // With a NaN on either side x87 gives false for all four comparisons, and the software has
        // to do the same. This part does not depend on op.
        if ((a == b) != (x == y) || (a < b) != (x < y) || (a <= b) != (x <= y) ||
            (a > b) != (x > y)) {
            if (++failures_ <= 10) {
                ADD_FAILURE() << "comparison of " << Bits(a) << " and " << Bits(b);
            }
        }
    }
    [[nodiscard]] long Checked() const { return checked_; }
    [[nodiscard]] long Failures() const { return failures_; }

private:
    long checked_ = 0;
    long failures_ = 0;
};

TEST(SoftExtended, EdgeOperandsGiveTheX87Bits) {
    Differences differences;
    const std::vector<SoftExtended> operands = EdgeOperands();
    // 40 operands paired with each other under four operations make 6400 checks.
    for (const Operation& op : kOperations) {
        for (const SoftExtended a : operands) {
            for (const SoftExtended b : operands) {
                differences.Check(op, a, b);
            }
        }
    }
    EXPECT_EQ(differences.Failures(), 0) << "of " << differences.Checked();
}

// Pairs at the corners of the inline paths for normal operands, and where
// those paths hand over to the full treatment. Each pair is checked in all
// four operations, both ways round and with either sign.
TEST(SoftExtended, InlinePathCornersGiveTheX87Bits) {
    // kOnes is a significand just below 2 and kOne is exactly 1, so with them a corner differs
    // from its neighbour by a single bit.
    constexpr std::uint64_t kOnes = 0xFFFFFFFFFFFFFFFF;
    constexpr std::uint64_t kOne = 0x8000000000000000;
    struct Corner {
        const char* Name;
        std::uint16_t AExponent;
        std::uint64_t ASignificand;
        std::uint16_t BExponent;
        std::uint64_t BSignificand;
    };
    // The names give the case for the operation they speak of, though each pair runs through all
    // four. In the tie at distance 64, 1 + 2^-63 meets 2^-64, half its last place, and since the
    // last bit is odd the sum goes up to 1 + 2^-62. For the smallest normal product the exponents
    // give 8191 + 8192 - 16383 = 0, and two significands just below 2 multiply to almost 4, which
    // adds one and lands on exponent 1.
    const std::array<Corner, 15> corners{{
        {"cancels a whole word at distance 1", 16383, kOne, 16382, kOnes},
        {"cancels to zero at distance 0", 16383, 0xC000000000000001, 16383, 0xC000000000000001},
        {"carries out of the word", 16383, kOnes, 16383, kOnes},
        {"rounds up into the next power of two", 16383, kOnes, 16383 - 64, kOne},
        {"tie at distance 64", 16383, 0x8000000000000001, 16383 - 64, kOne},
        {"distance 64, not a tie", 16383, kOne, 16383 - 64, 0x8000000000000001},
        {"distance 65, sticky below", 16383, kOne, 16383 - 65, 0xC000000000000001},
        {"distance 127", 16383, kOne, 16383 - 127, kOnes},
        {"distance 128", 16383, kOne, 16383 - 128, kOnes},
        {"sum rounds to infinity", 0x7FFE, kOnes, 0x7FFE - 64, kOne},
        {"product is the smallest normal", 8191, kOnes, 8192, kOnes},
        {"product just below the smallest normal", 8191, kOnes, 8191, kOnes},
        {"product in the top binade", 16383 + 8192, kOne, 16383 + 8191, kOnes},
        {"product overflows", 16383 + 8192, kOnes, 16383 + 8192, kOnes},
        {"difference falls below the smallest normal", 1, 0x8000000000000001, 1, kOne},
    }};
    Differences differences;
    for (const Corner& corner : corners) {
        SCOPED_TRACE(corner.Name);
        // Only a takes its sign from this loop. The sign of b is turned by the call with -b.
        for (const std::uint16_t signs : {0x0000, 0x8000}) {
            const SoftExtended a = SoftExtended::FromBits(
                static_cast<std::uint16_t>(corner.AExponent | signs), corner.ASignificand);
            const SoftExtended b = SoftExtended::FromBits(corner.BExponent, corner.BSignificand);
            for (const Operation& op : kOperations) {
                differences.Check(op, a, b);
                // Subtraction and division depend on the order, and the swap also puts the smaller
                // operand first for addition.
                differences.Check(op, b, a);
                differences.Check(op, a, -b);
            }
        }
    }
    EXPECT_EQ(differences.Failures(), 0) << "of " << differences.Checked();
}

// Random operands of several kinds, each aimed at a way rounding can go
// wrong: nearby exponents (cancellation, alignment), sparse significands
// (exact results and ties), and the full range (overflow, underflow,
// denormals).
class RandomOperands {
public:
    // The seed fixes the whole sequence, so a reported failure comes back on the next run.
    explicit RandomOperands(std::uint64_t seed) : engine_(seed) {}

    // Draws the significand, then whatever the kind needs, then the sign, all from one engine.
    // Adding or reordering a draw changes the operands that follow.
    SoftExtended Next(int kind, int baseExponent) {
        std::uint64_t significand = engine_() | (std::uint64_t{1} << 63);
        int exponent = baseExponent;
        switch (kind) {
        case 0: // near a common exponent
            // The offset runs from -65 to 64, so two operands with the same base can be up to 129
            // apart, well past the 64 bits of a significand.
            exponent += static_cast<int>(engine_() % 130) - 65;
            break;
        case 1: // few bits set: exact results and halfway cases
            // The top bit and one or two lower ones are set, since the two draws may pick the same
            // bit.
            significand = (std::uint64_t{1} << 63) | (std::uint64_t{1} << (engine_() % 63)) |
                          (std::uint64_t{1} << (engine_() % 63));
            exponent += static_cast<int>(engine_() % 8) - 4;
            break;
        case 2: // anywhere in the range
            // The remainder stops at 0x7FFE, short of the exponent of infinities and NaNs. This
            // kind and the default one ignore baseExponent.
            exponent = static_cast<int>(engine_() % 0x7FFF);
            break;
        default: // at the bottom of the range, denormals among them
            exponent = static_cast<int>(engine_() % 130);
            break;
        }
        // Biased exponent 0 has the same scale as exponent 1, so the significand moves right by 1
        // - exponent, which is 4 places for -3. The cap at 63 keeps the shift below the width of
        // the word, beyond which it is undefined.
        if (exponent <= 0) {
            significand >>= std::min(63, 1 - exponent);
            exponent = 0;
        } else if (exponent >= 0x7FFF) {
            // Held at the largest finite exponent, so this class produces no infinities or NaNs.
            // Those come from EdgeOperands.
            exponent = 0x7FFE;
        }
        if (exponent == 0) {
            significand &= ~(std::uint64_t{1} << 63);
        }
        const std::uint16_t sign = (engine_() & 1) != 0 ? 0x8000 : 0;
        return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | exponent), significand);
    }

    // Ranges from 1 to 0x7FFE, the exponents of normal numbers.
    int Exponent() { return static_cast<int>(engine_() % 0x7FFE) + 1; }

private:
    std::mt19937_64 engine_;
};

TEST(SoftExtended, RandomOperandsGiveTheX87Bits) {
    constexpr int kPairsPerKind = 250000;
    Differences differences;
    RandomOperands random(20261216);
    for (int kind = 0; kind < 4; ++kind) {
        for (int i = 0; i < kPairsPerKind; ++i) {
            // Both operands share one base, or their exponents would seldom be close enough to
            // interact. It lies between 16283 and 16482, so values are within about 2^100 of 1
            // either way.
            const int base = kind == 2 ? 0 : random.Exponent() % 200 + 16383 - 100;
            const SoftExtended a = random.Next(kind, base);
            const SoftExtended b = random.Next(kind, base);
            // Four kinds of 250000 pairs under four operations make four million checks.
            for (const Operation& op : kOperations) {
                differences.Check(op, a, b);
            }
        }
    }
    EXPECT_EQ(differences.Failures(), 0) << "of " << differences.Checked();
    // Puts the count into the GoogleTest report file, where it can be seen even when the test
    // passes.
    RecordProperty("checked", std::to_string(differences.Checked()));
}

TEST(SoftExtended, IntegersConvertExactly) {
    // A 64-bit significand holds any std::int64_t without rounding. The smallest one matters
    // because its magnitude, 2^63, has no positive counterpart in that type, and it is written as
    // a subtraction since the literal itself would not fit.
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{273},
          std::int64_t{-2147483648LL}, std::int64_t{0x7FFFFFFFFFFFFFFF},
          std::int64_t{-0x7FFFFFFFFFFFFFFF - 1}, std::int64_t{0x123456789ABCDEF}}) {
        const SoftExtended soft = SoftExtended::FromInteger(value);
        const SoftExtended x87 = FromX87(static_cast<long double>(value));
        EXPECT_EQ(Bits(soft), Bits(x87)) << value;
    }
}

// Scaling by powers of two, rounding to integral values and converting to
// integers: each as the x87 unit does it (fscale, frndint, fistp), over the
// edge operands and random ones reaching into the denormals.
TEST(SoftExtended, ScalingRoundingAndIntegersGiveTheX87Results) {
    std::vector<SoftExtended> operands = EdgeOperands();
    RandomOperands random(7);
    for (int i = 0; i < 100000; ++i) {
        // Kind 0 gets the base 16403, which gives sizes from about 2^-45 to 2^84, from pure
        // fractions to numbers beyond 64-bit integers. Kind 1 gets a base anywhere in the normal
        // range.
        operands.push_back(random.Next(i % 4, i % 2 == 0 ? 16383 + 20 : random.Exponent()));
    }
    // Halves go to the even integer, so 0.5 gives 0, 1.5 and 2.5 both give 2. The value just under
    // 0.5 must give 0, and the last three stand at the ends of the std::int64_t range, 2^63 being
    // one past it.
    for (const long double special :
         {0.5L, 1.5L, 2.5L, -0.5L, -2.5L, 0.49999999999999999995L, 4503599627370496.5L,
          9223372036854775807.0L, -9223372036854775808.0L, 9223372036854775808.0L}) {
        operands.push_back(FromX87(special));
    }
    long failures = 0;
    const auto report = [&failures](const std::string& what) {
        if (++failures <= 10) {
            ADD_FAILURE() << what;
        }
    };
    for (const SoftExtended a : operands) {
        const long double x = ToX87(a);
        const SoftExtended integral = a.NearestIntegral();
        // Comparing the texts of the bits also checks the sign of a zero result and the contents
        // of NaNs.
        if (Bits(integral) != Bits(FromX87(std::nearbyint(x)))) {
            report("nearbyint " + Bits(a) + ": " + Bits(integral));
        }
        const std::int64_t integer = a.ToInteger();
        // For NaNs, infinities and numbers too large for the type, C leaves the result of llrint
        // open, so the expected value there is whatever this platform's x87 conversion returns.
        if (integer != std::llrint(x)) {
            report("llrint " + Bits(a) + ": " + std::to_string(integer));
        }
        // Scaling by -16445 takes 1 to the smallest denormal, and 32767 lifts that denormal to
        // 2^16322, still finite. The steps between make values cross into the denormals, where
        // bits are lost and rounding matters.
        for (const int power :
             {-16445, -16000, -200, -64, -8, -1, 0, 1, 8, 64, 200, 16000, 32767}) {
            const SoftExtended scaled = a.Scaled(power);
            if (Bits(scaled) != Bits(FromX87(std::ldexp(x, power)))) {
                report("ldexp " + Bits(a) + ", " + std::to_string(power) + ": " + Bits(scaled));
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(SoftExtended, ExactConstantsKeepEveryBit) {
    // Evaluated while compiling, so FromExact must stay usable in constant expressions. The
    // constant has its top bit set and uses the full 64 bits, so its significand must come through
    // unchanged.
    static_assert(SoftExtended::FromExact(0xD49A784BCD1B8AFEp-62L).Significand() ==
                  0xD49A784BCD1B8AFE);
    constexpr SoftExtended kMinusOne = SoftExtended::FromExact(-1.0L);
    EXPECT_EQ(Bits(kMinusOne), Bits(FromX87(-1.0L)));
    // 1/60 and the decimal fractions have no finite binary form, so here exact means keeping the
    // bits of the long double. The last two values are the smallest normal number and the highest
    // power of two in range.
    for (const long double value :
         {0.0201L, 15.349L, 1.0L / 60, 1.0L / 1200, 4294967297.0L, 0x1p-16382L, 0x1p16383L}) {
        EXPECT_EQ(Bits(SoftExtended::FromExact(value)), Bits(FromX87(value)));
    }
}

} // namespace
} // namespace tavrolin
