// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTable.h"

#include "RoundTripDecimal.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace tavrolin {
namespace {

constexpr int kStepCount = 1200;

constexpr std::string_view kHeader = "step,seconds,h2,i2,hi,rate_forward,rate_reverse,status\n";
// An experiment that labels iodine has the labels' columns before the status.
constexpr std::string_view kLabelledHeader =
    "step,seconds,h2,i2,hi,rate_forward,rate_reverse,label_i2,label_hi,status\n";

// One row of the table, built as a string so that a caller without streams
// (the browser edition) writes the same bytes.
std::string Row(int step, const TReactionState& s, std::string_view status, TableValues values,
                bool labelled = false) {
    std::string row = std::to_string(step) + ',' + std::to_string(s.ElapsedSeconds);
    for (const SixByteReal* value :
         {&s.ConcH2, &s.ConcI2, &s.ConcHI, &s.RateForward, &s.RateReverse}) {
        row += ',';
        row += TableValue(*value, values);
    }
    if (labelled) {
        for (const SixByteReal* value : {&s.LabelI2, &s.LabelHI}) {
            row += ',';
            row += TableValue(*value, values);
        }
    }
    row += ',';
    row += status;
    row += '\n';
    return row;
}

} // namespace

std::string TableDecimal(Working value, std::string_view decimalSeparator, int significantDigits) {
    std::string text = FormatWorkingGeneral(value, significantDigits);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

std::string TableValue(const SixByteReal& value, TableValues values) {
    if (values == TableValues::Bytes) {
        static constexpr std::string_view kHex = "0123456789ABCDEF";
        std::string text;
        for (const std::uint8_t byte : value.Bytes) {
            text += kHex[byte >> 4];
            text += kHex[byte & 0x0F];
        }
        return text;
    }
    return TableDecimal(LoadSixByteReal(value));
}

RunEnd RunModel(TReactionState entered, const RunRow& row) {
    InitReaction(entered);
    if (row) {
        row(0, entered, true);
    }
    bool belowZero = false;
    for (int step = 1; step <= kStepCount; ++step) {
        const bool ok = StepReaction(entered);
        if (row) {
            row(step, entered, ok);
        }
        if (!ok) {
            return {entered, false, belowZero};
        }
        belowZero = belowZero || AnyBelowZero(entered);
    }
    return {entered, true, belowZero};
}

void WriteRunTable(std::ostream& out, TReactionState entered, TableValues values) {
    RunModel(entered, [&out, values](int step, const TReactionState& state, bool ok) {
        if (step == 0) {
            out << kHeader;
        }
        out << Row(step, state, StepStatus(state, ok), values);
    });
}

std::array<std::string, 4> EnteredValues(const TReactionState& entered,
                                         std::string_view decimalSeparator) {
    return {RoundTripDecimal(entered.H2Initial, decimalSeparator),
            RoundTripDecimal(entered.I2Initial, decimalSeparator),
            RoundTripDecimal(entered.HIInitial, decimalSeparator),
            RoundTripDegrees(entered.TempKelvin, decimalSeparator)};
}

std::string RunName(const TReactionState& entered) {
    const auto values = EnteredValues(entered);
    return "H2 " + values[0] + " I2 " + values[1] + " HI " + values[2] + " at " + values[3] + " C";
}

std::string RunName(const Experiment& experiment) {
    std::string name = RunName(experiment.Entered);
    for (const ReactionChange& change : experiment.Changes) {
        name += ", " + ChangeText(change);
    }
    if (experiment.Entered.Steps == StepLength::One) {
        name += ", 1-second steps";
    }
    return name;
}

std::string RunTableText(const Experiment& experiment, TableValues values) {
    // An experiment that labels iodine has label_i2 and label_hi, the
    // labelled atoms in mol/L, after rate_reverse (0 before the label).
    const bool labelled = LabelsIodine(experiment.Changes);
    std::string table(labelled ? kLabelledHeader : kHeader);
    RunExperiment(experiment, [&table, values, labelled](int step, const TReactionState& state,
                                                         std::string_view status) {
        table += Row(step, state, status, values, labelled);
    });
    return table;
}

std::string RunTableText(TReactionState entered, TableValues values) {
    return RunTableText(Experiment{entered, {}}, values);
}

} // namespace tavrolin
