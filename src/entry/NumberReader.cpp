// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberReader.h"

#include <cstdint>
#include <string>

namespace tavrolin {
namespace {

// Decimal exponents beyond these put any digit string outside the working
// range (about 3.6e-4951 to 1.2e4932) whatever its length.
constexpr std::int64_t kAboveRange = 4934;
constexpr std::int64_t kBelowRange = -4952;
// Saturating the typed exponent here keeps the arithmetic in 64 bits.
constexpr std::int64_t kExponentCap = 1'000'000'000;
// Significant digits past this many cannot change how a number rounds to
// the working format: each value the format holds, and each midpoint
// between two neighbours, is written exactly in fewer (the longest, a
// midpoint among the smallest values, in about 11,500). Past it, digits
// count only as "more than nothing", which one nonzero digit says for them
// all; so a text of any length is read in time that grows with its length.
constexpr std::size_t kDecisiveDigits = 12'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The exact value digits x 10^exponent10, rounded once to the working format.
Working DecimalValue(std::string_view digits, std::int64_t exponent10) {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return Working{};
    }
    digits.remove_prefix(first);
    const std::int64_t magnitude = static_cast<std::int64_t>(digits.size()) + exponent10;
    if (magnitude > kAboveRange) {
        return Infinity();
    }
    if (magnitude < kBelowRange) {
        return Working{};
    }
    std::string shortened;
    if (digits.size() > kDecisiveDigits) {
        const std::string_view rest = digits.substr(kDecisiveDigits);
        const bool more = rest.find_first_not_of('0') != std::string_view::npos;
        shortened = digits.substr(0, kDecisiveDigits);
        if (more) {
            shortened += '1';
        }
        exponent10 += static_cast<std::int64_t>(digits.size() - shortened.size());
        digits = shortened;
    }
    const WorkingReading reading = ReadWorkingDecimal(digits, exponent10);
    if (reading.OutOfRange) {
        return magnitude > 0 ? Infinity() : Working{};
    }
    return reading.Value;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    [[nodiscard]] bool AtEnd() const { return pos_ == text_.size(); }
    [[nodiscard]] char Peek() const { return text_[pos_]; }

    bool Accept(char c) {
        if (!AtEnd() && Peek() == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool AcceptDigit(char& digit) {
        if (!AtEnd() && IsDigit(Peek())) {
            digit = text_[pos_++];
            return true;
        }
        return false;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

NumberReading ReadNumber(std::string_view text, DecimalMarks marks) {
    Scanner in(text);
    std::string mantissa;
    const auto refuse = [&mantissa] { return NumberReading{DecimalValue(mantissa, 0), false}; };

    while (in.Accept(' ')) {
    }
    const bool negative = in.Accept('-');
    if (!negative) {
        in.Accept('+');
    }
    if (in.AtEnd()) {
        return refuse();
    }

    char digit = 0;
    while (in.AcceptDigit(digit)) {
        mantissa += digit;
    }
    std::int64_t fractionDigits = 0;
    if (in.Accept('.') || (marks == DecimalMarks::PointOrComma && in.Accept(','))) {
        while (in.AcceptDigit(digit)) {
            mantissa += digit;
            ++fractionDigits;
        }
    }
    std::int64_t exponent = 0;
    if (in.Accept('e') || in.Accept('E')) {
        const bool negativeExponent = in.Accept('-');
        if (!negativeExponent) {
            in.Accept('+');
        }
        bool anyDigit = false;
        while (in.AcceptDigit(digit)) {
            anyDigit = true;
            if (exponent < kExponentCap) {
                exponent = exponent * 10 + (digit - '0');
            }
        }
        if (!anyDigit) {
            return refuse();
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (!in.AtEnd()) {
        return refuse();
    }
    const Working value = DecimalValue(mantissa, exponent - fractionDigits);
    return {negative ? -value : value, true};
}

} // namespace tavrolin
