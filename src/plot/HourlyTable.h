// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlotWords.h"
#include "RunReadings.h"
#include "model/WorkingFormat.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

// One row of the table view: its lead ("2:00", or "20:00 after +0.5 H2" for
// the state a change left), then the three concentrations, Q, K and Q/K to
// four significant figures (Q and Q/K "0" or "∞" at either end, empty where
// undefined).
struct HourlyRow {
    int Step = 0;
    bool AfterChange = false;
    std::string Time;
    std::array<std::string, 6> Values; // H2, I2, HI, Q, K, Q/K
};

// A value as the tables show it: four significant figures, what a student
// copies into a worksheet (the CSV keeps ten); "0" for zero.
std::string TableFigures(Working value, std::string_view decimalSeparator);

// The columns' headings, in the row's order.
inline constexpr std::size_t kHourlyColumns = 7;
std::array<std::string, kHourlyColumns> HourlyHeadings(const PlotWords& words);

// The rows the plot shows: one for each simulated hour, one for its last
// step where that falls between hours, and after the row of a run's end the
// state its change left.
std::vector<HourlyRow> HourlyRows(const RunReadings& readings, std::string_view decimalSeparator,
                                  const PlotWords& words = {});

} // namespace tavrolin
