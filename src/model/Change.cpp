// SPDX-License-Identifier: GPL-3.0-or-later
#include "Change.h"

#include "RoundTripDecimal.h"
#include "RunTable.h"
#include "WorkingArithmetic.h"

#include <array>

namespace tavrolin {
namespace {

constexpr std::array<std::string_view, 3> kFormulas{"H2", "I2", "HI"};
constexpr std::array<ChangeProblem, 3> kOutOfRange{
    ChangeProblem::H2OutOfRange, ChangeProblem::I2OutOfRange, ChangeProblem::HIOutOfRange};

std::string Decimal(const SixByteReal& value, std::string_view separator) {
    return TableDecimal(LoadSixByteReal(value), separator);
}

bool InRange(const SixByteReal& concentration) {
    const Working value = LoadSixByteReal(concentration);
    return !(value < Exact(kLeastConcentration)) && !(value > Exact(kMostConcentration));
}

bool IsZero(const SixByteReal& value) {
    return LoadSixByteReal(value) == Working{};
}

// The labelled atoms in I2 and in HI.
struct Labels {
    SixByteReal I2;
    SixByteReal HI;
};

// A gas removed keeps its labelled share: (label x new) / old, and none where
// none is left.
void KeepLabelledShare(SixByteReal& label, Working old, Working now) {
    if (IsZero(label)) {
        return;
    }
    if (now == Working{}) {
        label = {};
        return;
    }
    StoreSixByteReal(label, Divide(LoadSixByteReal(label) * now, old));
}

} // namespace

std::string_view Formula(Gas gas) {
    return kFormulas.at(static_cast<std::size_t>(gas));
}

const SixByteReal& ConcentrationOf(const TReactionState& state, Gas gas) {
    switch (gas) {
    case Gas::I2:
        return state.ConcI2;
    case Gas::HI:
        return state.ConcHI;
    case Gas::H2:
        break;
    }
    return state.ConcH2;
}

std::string ChangeText(const ReactionChange& change) {
    const std::string value = RoundTripDecimal(change.Value);
    switch (change.Kind) {
    case ChangeKind::Add:
        return std::string(Formula(change.Species)) + '+' + value;
    case ChangeKind::Remove:
        return std::string(Formula(change.Species)) + '-' + value;
    case ChangeKind::Temperature:
        return "T=" + value;
    case ChangeKind::LabelIodine:
        return "I*=" + value;
    case ChangeKind::Volume:
        break;
    }
    return "V=" + value;
}

std::string ChangeLabel(const ReactionChange& change, std::string_view decimalSeparator) {
    const std::string value = Decimal(change.Value, decimalSeparator);
    switch (change.Kind) {
    case ChangeKind::Add:
        return '+' + value + ' ' + std::string(Formula(change.Species));
    case ChangeKind::Remove:
        return '-' + value + ' ' + std::string(Formula(change.Species));
    case ChangeKind::Temperature:
        return value + " \u00B0C";
    case ChangeKind::LabelIodine:
        return "I* " + value;
    case ChangeKind::Volume:
        break;
    }
    return "V \u00D7" + value;
}

bool HasIodineToLabel(const TReactionState& state) {
    return LoadSixByteReal(state.ConcI2) > Working{};
}

std::optional<ChangeProblem> ApplyChange(const TReactionState& ended, const ReactionChange& change,
                                         TReactionState& next) {
    std::array<SixByteReal, 3> concentrations{ended.ConcH2, ended.ConcI2, ended.ConcHI};
    SixByteReal kelvin = ended.TempKelvin;
    Labels labels{ended.LabelI2, ended.LabelHI};
    const Working value = LoadSixByteReal(change.Value);
    switch (change.Kind) {
    case ChangeKind::LabelIodine:
        if (!HasIodineToLabel(ended)) {
            return ChangeProblem::NoIodine;
        }
        StoreSixByteReal(labels.I2, (LoadSixByteReal(ended.ConcI2) * Exact(2.0L)) * value);
        labels.HI = {};
        break;
    case ChangeKind::Add:
    case ChangeKind::Remove: {
        const auto gas = static_cast<std::size_t>(change.Species);
        SixByteReal& changed = concentrations.at(gas);
        const Working present = LoadSixByteReal(changed);
        StoreSixByteReal(changed,
                         change.Kind == ChangeKind::Add ? present + value : present - value);
        if (!InRange(changed)) {
            return kOutOfRange.at(gas);
        }
        if (change.Kind == ChangeKind::Remove && change.Species != Gas::H2) {
            KeepLabelledShare(change.Species == Gas::I2 ? labels.I2 : labels.HI, present,
                              LoadSixByteReal(changed));
        }
        break;
    }
    case ChangeKind::Temperature:
        StoreSixByteReal(kelvin, value + Exact(273.0L));
        break;
    case ChangeKind::Volume:
        for (std::size_t gas = 0; gas < concentrations.size(); ++gas) {
            StoreSixByteReal(concentrations.at(gas),
                             Divide(LoadSixByteReal(concentrations.at(gas)), value));
            if (!InRange(concentrations.at(gas))) {
                return kOutOfRange.at(gas);
            }
        }
        for (SixByteReal* label : {&labels.I2, &labels.HI}) {
            if (!IsZero(*label)) {
                StoreSixByteReal(*label, Divide(LoadSixByteReal(*label), value));
            }
        }
        break;
    }
    const auto& [h2, i2, hi] = concentrations;
    if (IsZero(hi) && (IsZero(h2) || IsZero(i2))) {
        return ChangeProblem::NothingReacts;
    }
    next = ended;
    next.H2Initial = h2;
    next.I2Initial = i2;
    next.HIInitial = hi;
    next.TempKelvin = kelvin;
    InitReaction(next);
    next.ElapsedSeconds = ended.ElapsedSeconds;
    next.LabelI2 = labels.I2;
    next.LabelHI = labels.HI;
    return std::nullopt;
}

} // namespace tavrolin
