// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoftDecimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tavrolin {
namespace {

constexpr int kBias = 16383;

// A non-negative integer of any size: 32-bit limbs, least significant first,
// no leading zero limbs.
class BigInteger {
public:
    BigInteger() = default;
    explicit BigInteger(std::uint64_t value) {
        while (value != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    [[nodiscard]] bool IsZero() const { return limbs_.empty(); }

    [[nodiscard]] int BitLength() const {
        if (limbs_.empty()) {
            return 0;
        }
        return static_cast<int>(limbs_.size() * 32) - std::countl_zero(limbs_.back());
    }

    [[nodiscard]] bool Bit(int index) const {
        const auto limb = static_cast<std::size_t>(index / 32);
        return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1u) != 0;
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
        Trim();
    }

    // Divides in place and returns the remainder. A template, so that each
    // divisor is a constant the compiler turns into a multiplication.
    template <std::uint32_t divisor> std::uint32_t DivideSmall() {
        std::uint64_t remainder = 0;
        std::for_each(limbs_.rbegin(), limbs_.rend(), [&remainder](std::uint32_t& limb) {
            const std::uint64_t current = (remainder << 32) | limb;
            limb = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        });
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    void ShiftLeft(int bits) {
        if (limbs_.empty() || bits == 0) {
            return;
        }
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        limbs_.insert(limbs_.begin(), whole, 0);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::size_t i = whole; i < limbs_.size(); ++i) {
                const std::uint32_t limb = limbs_[i];
                limbs_[i] = (limb << part) | carry;
                carry = limb >> (32 - part);
            }
            if (carry != 0) {
                limbs_.push_back(carry);
            }
        }
    }

    void ShiftRight(int bits) {
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        if (whole >= limbs_.size()) {
            limbs_.clear();
            return;
        }
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
        if (part != 0) {
            for (std::size_t i = 0; i < limbs_.size(); ++i) {
                const std::uint32_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
                limbs_[i] = (limbs_[i] >> part) | (next << (32 - part));
            }
        }
        Trim();
    }

    void AddOne(bool add) {
        if (!add) {
            return;
        }
        for (std::uint32_t& limb : limbs_) {
            if (++limb != 0) {
                return;
            }
        }
        limbs_.push_back(1);
    }

    void MultiplyBy(const BigInteger& other) {
        std::vector<std::uint32_t> product(limbs_.size() + other.limbs_.size(), 0);
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
                const std::uint64_t current =
                    std::uint64_t{limbs_[i]} * other.limbs_[j] + product[i + j] + carry;
                product[i + j] = static_cast<std::uint32_t>(current);
                carry = current >> 32;
            }
            product[i + other.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        limbs_ = std::move(product);
        Trim();
    }

    // The bits from index down, as many as fit in 64 (index is the top one).
    [[nodiscard]] std::uint64_t Bits64(int top) const {
        std::uint64_t result = 0;
        for (int i = top; i > top - 64; --i) {
            result = (result << 1) | (i >= 0 && Bit(i) ? 1 : 0);
        }
        return result;
    }

    // Whether any bit below index is set.
    [[nodiscard]] bool AnyBelow(int index) const {
        for (int i = 0; i < index && i < BitLength(); ++i) {
            if (Bit(i)) {
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] int Compare(const BigInteger& other) const {
        if (limbs_.size() != other.limbs_.size()) {
            return limbs_.size() < other.limbs_.size() ? -1 : 1;
        }
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            if (limbs_[i] != other.limbs_[i]) {
                return limbs_[i] < other.limbs_[i] ? -1 : 1;
            }
        }
        return 0;
    }

    // this -= other, with other not above this.
    void Subtract(const BigInteger& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow -
                                      (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        Trim();
    }

    // Decimal digits, most significant first; "0" for zero.
    [[nodiscard]] std::string Decimal() const {
        BigInteger rest = *this;
        std::vector<std::uint32_t> chunks; // nine digits each, least significant first
        while (!rest.IsZero()) {
            chunks.push_back(rest.DivideSmall<1'000'000'000>());
        }
        if (chunks.empty()) {
            return "0";
        }
        std::string digits = std::to_string(chunks.back());
        // Then every lower chunk as nine digits, leading zeros included.
        for (auto i = chunks.size() - 1; i-- > 0;) {
            std::array<char, 9> group{};
            std::uint32_t chunk = chunks[i];
            for (auto place = group.size(); place-- > 0;) {
                group[place] = static_cast<char>('0' + chunk % 10);
                chunk /= 10;
            }
            digits.append(group.data(), group.size());
        }
        return digits;
    }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    std::vector<std::uint32_t> limbs_;
};

BigInteger PowerOfTen(std::int64_t exponent) {
    BigInteger power(1);
    for (; exponent >= 9; exponent -= 9) {
        power.MultiplyAdd(1'000'000'000, 0);
    }
    for (; exponent > 0; --exponent) {
        power.MultiplyAdd(10, 0);
    }
    return power;
}

// A positive integer x 2^scale rounded to the format, from its top 128 bits
// and whether anything lies below them.
SoftExtended RoundInteger(const BigInteger& integer, int scale, bool sticky, bool& inexact) {
    const int top = integer.BitLength() - 1;
    return SoftExtended::Round(false, top + scale, integer.Bits64(top), integer.Bits64(top - 64),
                               sticky || integer.AnyBelow(top - 127), inexact);
}

// numerator / denominator to at least 130 significant bits: the quotient,
// its scale (quotient x 2^-shift) and whether a remainder is left.
struct Quotient {
    BigInteger Value;
    int Shift = 0;
    bool Rest = false;
};

Quotient Divide(const BigInteger& dividend, const BigInteger& denominator) {
    Quotient result;
    result.Shift = std::max(0, denominator.BitLength() - dividend.BitLength() + 130);
    BigInteger numerator = dividend;
    numerator.ShiftLeft(result.Shift);
    // Binary long division over the bits that can give quotient bits; the
    // ones above them start the remainder.
    const int bits = numerator.BitLength();
    const int first = std::max(0, bits - denominator.BitLength());
    BigInteger remainder = numerator;
    remainder.ShiftRight(first);
    for (int i = first - 1; i >= -1; --i) {
        const bool one = remainder.Compare(denominator) >= 0;
        if (one) {
            remainder.Subtract(denominator);
        }
        result.Value.ShiftLeft(1);
        result.Value.AddOne(one);
        if (i >= 0) {
            remainder.ShiftLeft(1);
            remainder.AddOne(numerator.Bit(i));
        }
    }
    result.Rest = !remainder.IsZero();
    return result;
}

// |value| exactly as Digits x 10^-Fraction (Digits without leading zeros).
struct ExactDecimal {
    std::string Digits;
    std::int64_t Fraction = 0;
};

ExactDecimal Expand(SoftExtended value) {
    const int biased = value.BiasedExponent();
    const int exponent = (biased == 0 ? 1 : biased) - kBias - 63;
    BigInteger integer(value.Significand());
    std::int64_t fraction = 0;
    if (exponent >= 0) {
        integer.ShiftLeft(exponent);
    } else {
        // sig / 2^k = sig x 5^k / 10^k
        fraction = -exponent;
        std::int64_t k = fraction;
        for (; k >= 13; k -= 13) {
            integer.MultiplyAdd(1'220'703'125, 0); // 5^13
        }
        for (; k > 0; --k) {
            integer.MultiplyAdd(5, 0);
        }
    }
    return {integer.Decimal(), fraction};
}

// Digits x 10^-fraction rounded, ties to even, to keep digits after the
// point (keep may be negative: tens, hundreds, ...); the result as an
// integer's digits in units of 10^-keep.
std::string RoundDigits(const std::string& digits, std::int64_t fraction, std::int64_t keep) {
    const std::int64_t drop = fraction - keep;
    if (drop <= 0) {
        return digits + std::string(static_cast<std::size_t>(-drop), '0');
    }
    const auto length = static_cast<std::int64_t>(digits.size());
    if (drop > length) {
        return "0"; // less than half of the last kept unit
    }
    std::string kept = drop == length ? std::string("0")
                                      : digits.substr(0, static_cast<std::size_t>(length - drop));
    const char first = digits[static_cast<std::size_t>(length - drop)];
    const bool rest = digits.find_first_not_of('0', static_cast<std::size_t>(length - drop + 1)) !=
                      std::string::npos;
    const bool odd = ((kept.back() - '0') & 1) != 0;
    if (first > '5' || (first == '5' && (rest || odd))) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') {
            kept[--i] = '0';
        }
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    const auto nonZero = kept.find_first_not_of('0');
    return nonZero == std::string::npos ? std::string("0") : kept.substr(nonZero);
}

// NaNs, infinities and unnormals, which print as NaNs.
bool IsSpecial(SoftExtended value) {
    return value.IsNaN() || value.IsInfinite() || value.IsUnnormal();
}

std::string Special(SoftExtended value) {
    const char* sign = value.IsNegative() ? "-" : "";
    return std::string(sign) + (value.IsInfinite() ? "inf" : "nan");
}

void StripTrailingZeros(std::string& text) {
    if (text.find('.') == std::string::npos) {
        return;
    }
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
}

} // namespace

DecimalReading ReadSoftDecimal(std::string_view digits, std::int64_t exponent10) {
    // Nine digits at a time: one pass over the limbs for each nine.
    BigInteger mantissa;
    while (!digits.empty()) {
        const std::size_t count = std::min<std::size_t>(digits.size(), 9);
        std::uint32_t group = 0;
        std::uint32_t scale = 1;
        for (const char digit : digits.substr(0, count)) {
            group = group * 10 + static_cast<std::uint32_t>(digit - '0');
            scale *= 10;
        }
        mantissa.MultiplyAdd(scale, group);
        digits.remove_prefix(count);
    }
    if (mantissa.IsZero()) {
        return {};
    }
    bool inexact = false;
    SoftExtended value;
    if (exponent10 >= 0) {
        mantissa.MultiplyBy(PowerOfTen(exponent10));
        value = RoundInteger(mantissa, 0, false, inexact);
    } else {
        const Quotient quotient = Divide(mantissa, PowerOfTen(-exponent10));
        value = RoundInteger(quotient.Value, -quotient.Shift, quotient.Rest, inexact);
    }
    // As strtold: ERANGE for an overflow and for a tiny result that is not
    // exact (tininess after rounding, as on x86).
    const bool tiny = value.BiasedExponent() == 0;
    return {value, value.IsInfinite() || (tiny && inexact)};
}

std::string FormatSoftFixed(SoftExtended value, int decimals) {
    if (IsSpecial(value)) {
        return Special(value);
    }
    const std::string sign = value.IsNegative() ? "-" : "";
    std::string units = "0";
    if (!value.IsZero()) {
        const ExactDecimal exact = Expand(value);
        units = RoundDigits(exact.Digits, exact.Fraction, decimals);
    }
    const auto places = static_cast<std::size_t>(decimals);
    if (units.size() <= places) {
        units.insert(0, places + 1 - units.size(), '0');
    }
    if (places == 0) {
        return sign + units;
    }
    return sign + units.substr(0, units.size() - places) + '.' +
           units.substr(units.size() - places);
}

std::string FormatSoftGeneral(SoftExtended value, int precision) {
    if (IsSpecial(value)) {
        return Special(value);
    }
    const std::string sign = value.IsNegative() ? "-" : "";
    precision = std::max(precision, 1);
    if (value.IsZero()) {
        return sign + "0";
    }
    const ExactDecimal exact = Expand(value);
    // The exponent of the leading digit, then the digits rounded to
    // precision significant ones; a carry moves the exponent up by one.
    std::int64_t exponent = static_cast<std::int64_t>(exact.Digits.size()) - 1 - exact.Fraction;
    std::string digits = RoundDigits(exact.Digits, exact.Fraction, precision - 1 - exponent);
    if (static_cast<int>(digits.size()) > precision) {
        ++exponent;
        digits.resize(static_cast<std::size_t>(precision));
    }
    std::string text;
    if (exponent < precision && exponent >= -4) {
        if (exponent >= 0) {
            const auto whole = static_cast<std::size_t>(exponent + 1);
            text = digits.substr(0, whole) + '.' + digits.substr(whole);
        } else {
            text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
        StripTrailingZeros(text);
    } else {
        text = digits.substr(0, 1) + '.' + digits.substr(1);
        StripTrailingZeros(text);
        const std::int64_t magnitude = exponent < 0 ? -exponent : exponent;
        std::string power = std::to_string(magnitude);
        if (power.size() < 2) {
            power.insert(0, 1, '0');
        }
        text += (exponent < 0 ? "e-" : "e+") + power;
    }
    return sign + text;
}

} // namespace tavrolin
