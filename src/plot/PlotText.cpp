// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotText.h"

#include "model/RunTable.h"
#include "model/WorkingArithmetic.h"

#include <algorithm>
#include <array>

namespace tavrolin {

std::string TwoDecimals(const std::optional<Working>& value, std::string_view decimalSeparator) {
    return value ? FormatFixed(*value, 2, 0, decimalSeparator) : std::string();
}

std::string TwoDecimals(const Quotient& q, std::string_view decimalSeparator) {
    return QuotientText(
        q, [decimalSeparator](Working x) { return FormatFixed(x, 2, 0, decimalSeparator); });
}

std::string QuotientText(const Quotient& q, const std::function<std::string(Working)>& finite) {
    switch (q.Kind) {
    case QuotientKind::Zero:
        return "0";
    case QuotientKind::Infinite:
        return "\u221E";
    case QuotientKind::Finite:
        return finite(q.Value);
    case QuotientKind::Undefined:
        break;
    }
    return {};
}

std::string CelsiusText(const TReactionState& state, std::string_view decimalSeparator) {
    return TableDecimal(LoadSixByteReal(state.TempKelvin) - Exact(273.0L), decimalSeparator);
}

std::string TemperatureText(const TReactionState& state, std::string_view decimalSeparator) {
    return CelsiusText(state, decimalSeparator) + " \u00B0C";
}

std::string FormatFixed3(Working value, int width, std::string_view decimalSeparator) {
    return FormatFixed(value, 3, width, decimalSeparator);
}

std::string FormatFixed(Working value, int decimals, int width, std::string_view decimalSeparator) {
    std::string text = FormatWorkingFixed(value, decimals); // locale-independent, unlike printf
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    const auto length = static_cast<int>(text.size() - decimalSeparator.size() + 1);
    if (length < width) {
        text.insert(0, static_cast<std::size_t>(width - length), ' ');
    }
    return text;
}

namespace {

// A value rounded to digits significant figures: sign, the digits (exactly
// that many) and the power of ten of the first.
struct Scientific {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

Scientific ScientificOf(Working value, int digits) {
    // %g rounds once to the digits; its text gives them and the exponent,
    // though it drops trailing zeros and writes small and large values in
    // its e-form.
    std::string text = FormatWorkingGeneral(value, digits);
    Scientific result;
    if (!text.empty() && text.front() == '-') {
        result.Negative = true;
        text.erase(0, 1);
    }
    int exponent = 0;
    if (const auto e = text.find('e'); e != std::string::npos) {
        exponent = std::stoi(text.substr(e + 1));
        text.erase(e);
    }
    const auto point = text.find('.');
    const int whole = static_cast<int>(point == std::string::npos ? text.size() : point);
    std::string all;
    for (const char c : text) {
        if (c != '.') {
            all += c;
        }
    }
    const auto first = all.find_first_not_of('0');
    if (first == std::string::npos) {
        return {false, std::string(static_cast<std::size_t>(digits), '0'), 0};
    }
    result.Exponent = exponent + whole - 1 - static_cast<int>(first);
    result.Digits = all.substr(first);
    result.Digits.resize(static_cast<std::size_t>(digits), '0');
    return result;
}

// The digits with the point after the first shift + 1 of them (shift may
// be negative: leading zeros).
std::string Placed(const std::string& digits, int shift, std::string_view separator) {
    if (shift < 0) {
        return "0" + std::string(separator) +
               std::string(static_cast<std::size_t>(-shift) - 1, '0') + digits;
    }
    const auto whole = static_cast<std::size_t>(shift) + 1;
    if (whole >= digits.size()) {
        return digits + std::string(whole - digits.size(), '0');
    }
    return digits.substr(0, whole) + std::string(separator) + digits.substr(whole);
}

} // namespace

std::string Superscript(int exponent) {
    static constexpr std::array<const char*, 10> kDigits{"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                         "\u2074", "\u2075", "\u2076", "\u2077",
                                                         "\u2078", "\u2079"};
    std::string text = exponent < 0 ? "\u207B" : "";
    for (const char c : std::to_string(exponent < 0 ? -exponent : exponent)) {
        text += kDigits.at(static_cast<std::size_t>(c - '0'));
    }
    return text;
}

std::string RateUnit(int power) {
    static constexpr std::array<const char*, 9> kPrefixes{"",  "m", "\u00B5", "n", "p",
                                                          "f", "a", "z",      "y"};
    return std::string(kPrefixes.at(static_cast<std::size_t>(-power / 3))) + "mol/(L\u00B7s)";
}

std::string SignificantText(Working value, int digits, std::string_view decimalSeparator) {
    const Scientific s = ScientificOf(value, digits);
    const std::string sign = s.Negative ? "-" : "";
    if (s.Exponent >= -4 && s.Exponent < digits) {
        return sign + Placed(s.Digits, s.Exponent, decimalSeparator);
    }
    return sign + Placed(s.Digits, 0, decimalSeparator) + " \u00D7 10" + Superscript(s.Exponent);
}

std::string RateText(Working rate, int power, std::string_view decimalSeparator) {
    const Scientific s = ScientificOf(rate, 3);
    const std::string unit = ' ' + RateUnit(power);
    if (s.Digits.find_first_not_of('0') == std::string::npos) {
        return "0" + unit;
    }
    const std::string sign = s.Negative ? "-" : "";
    const int shift = s.Exponent - power;
    if (shift < -4) {
        return sign + Placed(s.Digits, 0, decimalSeparator) + " \u00D7 10" + Superscript(shift) +
               unit;
    }
    return sign + Placed(s.Digits, shift, decimalSeparator) + unit;
}

} // namespace tavrolin
