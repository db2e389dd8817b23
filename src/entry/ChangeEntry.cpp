// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeEntry.h"

#include "EntryCheck.h"
#include "ErrorText.h"
#include "NumberReader.h"
#include "model/ArithmeticError.h"

#include <array>

namespace tavrolin {
namespace {

// Each gas's messages whole, so that a translation words each as its
// language needs.
struct GasMessages {
    std::string_view Formula;
    std::string_view Add;
    std::string_view Remove;
    std::string_view After;
};

constexpr std::array<GasMessages, 3> kGases{{
    {"H2", Translatable("Entry", "The amount of Hydrogen to add must be between 0 and 4"),
     Translatable("Entry", "The amount of Hydrogen to remove must be between 0 and 4"),
     Translatable("Entry", "Hydrogen concentration after the change must be between 0 and 4")},
    {"I2", Translatable("Entry", "The amount of Iodine to add must be between 0 and 4"),
     Translatable("Entry", "The amount of Iodine to remove must be between 0 and 4"),
     Translatable("Entry", "Iodine concentration after the change must be between 0 and 4")},
    {"HI", Translatable("Entry", "The amount of Hydrogen Iodide to add must be between 0 and 4"),
     Translatable("Entry", "The amount of Hydrogen Iodide to remove must be between 0 and 4"),
     Translatable("Entry",
                  "Hydrogen Iodide concentration after the change must be between 0 and 4")},
}};

const GasMessages& MessagesOf(Gas gas) {
    return kGases.at(static_cast<std::size_t>(gas));
}

struct Bounds {
    Working Lower;
    Working Upper;
    bool LowerIncluded = true;
};

Bounds BoundsOf(ChangeKind kind) {
    switch (kind) {
    case ChangeKind::Temperature:
        return {Exact(250.0L), Exact(450.0L)};
    case ChangeKind::Volume:
        return {Exact(0.25L), Exact(4.0L)};
    case ChangeKind::LabelIodine:
        return {Exact(0.0L), Exact(1.0L), false};
    case ChangeKind::Add:
    case ChangeKind::Remove:
        break;
    }
    return {Exact(kLeastConcentration), Exact(kMostConcentration)};
}

std::string RangeMessage(ChangeKind kind, Gas species) {
    switch (kind) {
    case ChangeKind::Temperature:
        return std::string(kTempMessage);
    case ChangeKind::Volume:
        return std::string(kVolumeMessage);
    case ChangeKind::LabelIodine:
        return std::string(kLabelMessage);
    case ChangeKind::Add:
    case ChangeKind::Remove:
        break;
    }
    const GasMessages& messages = MessagesOf(species);
    return std::string(kind == ChangeKind::Add ? messages.Add : messages.Remove);
}

} // namespace

ChangeReading ReadChange(ChangeKind kind, Gas species, std::string_view text, DecimalMarks marks) {
    ReactionChange change{kind, species, {}};
    const NumberReading reading = ReadNumber(text, marks);
    const Bounds bounds = BoundsOf(kind);
    try {
        StoreSixByteReal(change.Value, reading.Value);
    } catch (const ArithmeticError&) {
        return {std::nullopt, RangeMessage(kind, species)};
    }
    const Working stored = LoadSixByteReal(change.Value);
    const bool below = bounds.LowerIncluded ? stored < bounds.Lower : !(stored > bounds.Lower);
    if (!reading.Valid || below || stored > bounds.Upper) {
        return {std::nullopt, RangeMessage(kind, species)};
    }
    return {change, {}};
}

ChangeReading ParseChange(std::string_view text) {
    constexpr std::string_view kLabelled = "I*=";
    if (text.starts_with(kLabelled)) {
        return ReadChange(ChangeKind::LabelIodine, Gas::I2, text.substr(kLabelled.size()));
    }
    if (text.size() >= 2 && text[1] == '=' && (text[0] == 'T' || text[0] == 'V')) {
        return ReadChange(text[0] == 'T' ? ChangeKind::Temperature : ChangeKind::Volume, Gas::H2,
                          text.substr(2));
    }
    for (std::size_t gas = 0; gas < kGases.size(); ++gas) {
        const std::string_view formula = kGases.at(gas).Formula;
        if (text.size() > formula.size() && text.starts_with(formula) &&
            (text[formula.size()] == '+' || text[formula.size()] == '-')) {
            return ReadChange(text[formula.size()] == '+' ? ChangeKind::Add : ChangeKind::Remove,
                              static_cast<Gas>(gas), text.substr(formula.size() + 1));
        }
    }
    return {std::nullopt, std::string(kChangeFormMessage)};
}

std::string ChangeProblemMessage(ChangeProblem problem) {
    switch (problem) {
    case ChangeProblem::NothingReacts:
        return std::string(kPresenceMessage);
    case ChangeProblem::NoIodine:
        return std::string(kNoIodineMessage);
    case ChangeProblem::LabelledAlready:
        return std::string(kLabelledAlreadyMessage);
    case ChangeProblem::H2OutOfRange:
    case ChangeProblem::I2OutOfRange:
    case ChangeProblem::HIOutOfRange:
        break;
    }
    const auto gas =
        static_cast<Gas>(static_cast<int>(problem) - static_cast<int>(ChangeProblem::H2OutOfRange));
    return std::string(MessagesOf(gas).After);
}

std::string ChangeRefusalMessage(const std::optional<ChangeProblem>& problem,
                                 std::string_view arithmeticError) {
    return problem ? ChangeProblemMessage(*problem) : WithFullStop(arithmeticError);
}

} // namespace tavrolin
