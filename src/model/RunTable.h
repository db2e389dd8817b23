#pragma once

#include "Reaction.h"

#include <ostream>
#include <string>

namespace tavrolin {

enum class TableValues {
    Decimal, // %.10Lg, whatever the locale
    Bytes,   // the six stored bytes in hex, least significant first
};

// A value as the table writes it in decimal: printf's %.10Lg, whatever the
// locale.
std::string TableDecimal(long double value);

// The run of the model from the entered values as CSV: a header, a row for
// the start and one for each 60-second step, up to 1200 steps or the first
// step that fails, whose row ends the table. Columns: step, seconds, the
// three concentrations, the two rates, and "ok" or "failed". Starting the
// run may throw the ArithmeticError of InitReaction.
void WriteRunTable(std::ostream& out, TReactionState entered, TableValues values);

} // namespace tavrolin
