// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlotWords.h"
#include "RunReadings.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

// One row of the table view: the time on the plot's axis ("2:00"), the
// three concentrations and Q as the run's CSV writes its decimals (Q empty
// unless all three gases are present).
struct HourlyRow {
    int Step = 0;
    std::string Time;
    std::array<std::string, 4> Values; // H2, I2, HI, Q
};

// The columns' headings, in the row's order.
inline constexpr std::size_t kHourlyColumns = 5;
std::array<std::string, kHourlyColumns> HourlyHeadings(const PlotWords& words);

// The rows the plot shows, one for each simulated hour and one for its last
// step where that falls between hours.
std::vector<HourlyRow> HourlyRows(const RunReadings& readings, std::string_view decimalSeparator);

} // namespace tavrolin
