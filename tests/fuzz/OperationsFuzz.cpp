// SPDX-License-Identifier: GPL-3.0-or-later
// The software working format against the x87 unit on operands libFuzzer
// chooses: each 21-byte record is an operation and two 80-bit operands, and
// every result must have the unit's bits.
#include "model/ArithmeticEnvironment.h"
#include "model/SoftExtended.h"
#include "support/X87Bits.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Walks the input one whole record at a time, decodes both operands into the software format,
// converts them to long double and runs the chosen operation both ways. Expect, or the comparison
// branch, aborts at the first difference, which libFuzzer reports as a crash. The arithmetic
// environment is established once, before any operand is read, because the unit's results depend
// on its precision and rounding settings.
constexpr std::size_t kOperandBytes = 10;
constexpr std::size_t kRecordBytes = 1 + 2 * kOperandBytes;

// Compares representations, not values: == would let +0 pass for -0 and would fail even equal
// NaNs.
void Expect(tavrolin::SoftExtended soft, long double x87) {
    const tavrolin::SoftExtended unit = tavrolin::test::FromX87(x87);
    if (soft.SignAndExponent() != unit.SignAndExponent() ||
        soft.Significand() != unit.Significand()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool environment = tavrolin::EstablishArithmeticEnvironment();
    if (!environment) {
        std::abort();
    }
    // A tail shorter than a record is ignored: 50 bytes give two records and leave 8.
    for (; size >= kRecordBytes; data += kRecordBytes, size -= kRecordBytes) {
        const tavrolin::SoftExtended a = tavrolin::test::FromX87Bytes(data + 1);
        const tavrolin::SoftExtended b = tavrolin::test::FromX87Bytes(data + 1 + kOperandBytes);
        if (a.IsUnnormal() || b.IsUnnormal()) {
            continue; // no operation makes these
        }
        const long double x = tavrolin::test::ToX87(a);
        const long double y = tavrolin::test::ToX87(b);
        switch (data[0] % 7) {
        case 0:
            Expect(a + b, x + y);
            break;
        case 1:
            Expect(a - b, x - y);
            break;
        case 2:
            Expect(a * b, x * y);
            break;
        case 3:
            Expect(a / b, x / y);
            break;
        case 4:
            Expect(a.NearestIntegral(), std::nearbyint(x));
            break;
        case 5:
            // The remainder 0 to 39999 becomes a shift of -20000 to 19999, enough to overflow or
            // underflow ordinary values. A significand of 2^63 leaves 15808, a shift of -4192.
            Expect(a.Scaled(static_cast<int>(b.Significand() % 40000) - 20000),
                   std::ldexp(x, static_cast<int>(b.Significand() % 40000) - 20000));
            break;
        default:
            // With a NaN operand the unit answers false to all three, so the software must too.
            if ((a < b) != (x < y) || (a == b) != (x == y) || (a <= b) != (x <= y)) {
                std::abort();
            }
            break;
        }
    }
    return 0;
}
