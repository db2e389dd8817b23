// SPDX-License-Identifier: GPL-3.0-or-later
#include "HourlyTable.h"

#include "PlotText.h"
#include "model/Change.h"
#include "model/Equilibrium.h"

namespace tavrolin {

std::string TableFigures(Working value, std::string_view decimalSeparator) {
    constexpr int kTableFigures = 4;
    return value == Working{} ? std::string("0")
                              : SignificantText(value, kTableFigures, decimalSeparator);
}

namespace {

std::array<std::string, 6> TableValues(const TReactionState& state,
                                       std::string_view decimalSeparator) {
    const auto figures = [decimalSeparator](Working x) {
        return TableFigures(x, decimalSeparator);
    };
    const auto concentration = [&figures](const SixByteReal& value) {
        return figures(LoadSixByteReal(value));
    };
    const Quotient q = QuotientOf(state);
    const auto k = EquilibriumConstant(state);
    return {concentration(state.ConcH2),     concentration(state.ConcI2),
            concentration(state.ConcHI),     QuotientText(q, figures),
            k ? figures(*k) : std::string(), QuotientText(QuotientOverK(q, k), figures)};
}

// A narrow table wraps its lead after the time, not inside "V ×0.5".
std::string Unbroken(const std::string& label) {
    std::string text;
    for (const char c : label) {
        text += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    }
    return text;
}

} // namespace

std::array<std::string, kHourlyColumns> HourlyHeadings(const PlotWords& words) {
    return {words.TimeHeading, "H2 (mol/L)", "I2 (mol/L)", "HI (mol/L)", "Q", "K", "Q/K"};
}

std::vector<HourlyRow> HourlyRows(const RunReadings& readings, std::string_view decimalSeparator,
                                  const PlotWords& words) {
    std::vector<HourlyRow> rows;
    if (readings.Empty()) {
        return rows;
    }
    auto change = readings.Changes().begin();
    const auto add = [&](int step) {
        const TReactionState& state = readings.State(step);
        rows.push_back(
            {step, false, ClockTime(state.ElapsedSeconds), TableValues(state, decimalSeparator)});
        for (; change != readings.Changes().end() && change->Step == step; ++change) {
            rows.push_back(
                {step, true,
                 FillPhrase(words.AfterChange,
                            {{"time", ClockTime(change->State.ElapsedSeconds)},
                             {"change", Unbroken(ChangeLabel(change->Change, decimalSeparator))}}),
                 TableValues(change->State, decimalSeparator)});
        }
    };
    for (int step = 0; step <= readings.LastStep(); step += 60) {
        add(step);
    }
    if (readings.LastStep() % 60 != 0) {
        add(readings.LastStep());
    }
    return rows;
}

} // namespace tavrolin
