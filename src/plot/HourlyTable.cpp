// SPDX-License-Identifier: GPL-3.0-or-later
#include "HourlyTable.h"

#include "PlotText.h"
#include "model/Equilibrium.h"
#include "model/RunTable.h"

namespace tavrolin {

std::array<std::string, kHourlyColumns> HourlyHeadings(const PlotWords& words) {
    return {words.TimeHeading, "H2 (mol/L)", "I2 (mol/L)", "HI (mol/L)", "Q"};
}

std::vector<HourlyRow> HourlyRows(const RunReadings& readings, std::string_view decimalSeparator) {
    std::vector<HourlyRow> rows;
    if (readings.Empty()) {
        return rows;
    }
    const auto row = [&readings, decimalSeparator](int step) {
        const TReactionState& state = readings.State(step);
        const auto decimal = [decimalSeparator](const SixByteReal& value) {
            return TableDecimal(LoadSixByteReal(value), decimalSeparator);
        };
        const Quotient q = QuotientOf(state);
        return HourlyRow{step,
                         ClockTime(state.ElapsedSeconds),
                         {decimal(state.ConcH2), decimal(state.ConcI2), decimal(state.ConcHI),
                          QuotientText(q, [decimalSeparator](Working x) {
                              return TableDecimal(x, decimalSeparator);
                          })}};
    };
    for (int step = 0; step <= readings.LastStep(); step += 60) {
        rows.push_back(row(step));
    }
    if (readings.LastStep() % 60 != 0) {
        rows.push_back(row(readings.LastStep()));
    }
    return rows;
}

} // namespace tavrolin
