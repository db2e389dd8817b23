// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryCheck.h"

#include "NumberReader.h"

namespace tavrolin {
namespace {

// Stores the box's number into field, then tests below the lower bound, a
// refused text and above the upper bound, in that order.
bool StoreAndCheck(std::string_view text, DecimalMarks marks, SixByteReal& field, Working lower,
                   Working upper) {
    const NumberReading reading = ReadNumber(text, marks);
    StoreSixByteReal(field, reading.Value);
    const Working stored = LoadSixByteReal(field);
    return !(stored < lower) && reading.Valid && !(stored > upper);
}

bool IsZero(const SixByteReal& field) {
    return LoadSixByteReal(field) == Working{};
}

} // namespace

std::optional<EntryRefusal> AcceptEntries(const EntryTexts& texts, TReactionState& state,
                                          DecimalMarks marks) {
    if (!StoreAndCheck(texts.H2Conc, marks, state.H2Initial, Exact(0.0L), Exact(1.0L))) {
        return EntryRefusal{EntryField::H2Conc, kH2Message};
    }
    if (!StoreAndCheck(texts.I2Conc, marks, state.I2Initial, Exact(0.0L), Exact(1.0L))) {
        return EntryRefusal{EntryField::I2Conc, kI2Message};
    }
    if (!StoreAndCheck(texts.HIConc, marks, state.HIInitial, Exact(0.0L), Exact(2.0L))) {
        return EntryRefusal{EntryField::HIConc, kHIMessage};
    }
    if (IsZero(state.HIInitial) && (IsZero(state.I2Initial) || IsZero(state.H2Initial))) {
        return EntryRefusal{EntryField::H2Conc, kPresenceMessage};
    }
    if (!StoreAndCheck(texts.Temp, marks, state.TempKelvin, Exact(250.0L), Exact(450.0L))) {
        return EntryRefusal{EntryField::Temp, kTempMessage};
    }
    StoreSixByteReal(state.TempKelvin, LoadSixByteReal(state.TempKelvin) + Exact(273.0L));
    return std::nullopt;
}

} // namespace tavrolin
