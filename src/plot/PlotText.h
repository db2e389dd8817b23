// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Equilibrium.h"
#include "model/Reaction.h"
#include "model/WorkingFormat.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavrolin {

// printf's "%*.*f" (decimals places, right-aligned in width characters) with
// the point replaced by the user's decimal separator.
std::string FormatFixed(Working value, int decimals, int width, std::string_view decimalSeparator);

// Two decimals, as the K/Q line writes K and Q; empty where undefined, Q
// "0" or "∞" at either end.
std::string TwoDecimals(const std::optional<Working>& value, std::string_view decimalSeparator);
std::string TwoDecimals(const Quotient& q, std::string_view decimalSeparator);

// Q or Q/K as every text shows it: "0", "∞", a finite value as finite
// writes it; empty where undefined.
std::string QuotientText(const Quotient& q, const std::function<std::string(Working)>& finite);

// The run's temperature as it was entered: "350 °C", or "350" bare.
std::string CelsiusText(const TReactionState& state, std::string_view decimalSeparator);
std::string TemperatureText(const TReactionState& state, std::string_view decimalSeparator);

// printf's "%*.3f", the plot's labels and final values.
std::string FormatFixed3(Working value, int width, std::string_view decimalSeparator);

// digits significant figures, as a student writes them: "46.5", "0.00149",
// "1.44 × 10⁻⁵" (below 0.0001 or from 10^digits on).
std::string SignificantText(Working value, int digits, std::string_view decimalSeparator);

// An exponent in superscript digits: "⁻⁵".
std::string Superscript(int exponent);

// The lowest power of ten the rate's unit has a prefix for (y, 10^-24).
inline constexpr int kLowestRatePower = -24;

// The rate's unit at a power of ten that is a multiple of three from 0 down
// to kLowestRatePower: "mol/(L·s)", "mmol/(L·s)", "µmol/(L·s)" ...
std::string RateUnit(int power);

// A rate to three significant figures in the unit of 10^power mol/(L·s), a
// power RateUnit takes, as the rates view's axis reads: "76.6 µmol/(L·s)",
// "1300 µmol/(L·s)", "0.00600 µmol/(L·s)"; "0 µmol/(L·s)" for zero.
std::string RateText(Working rate, int power, std::string_view decimalSeparator);

} // namespace tavrolin
