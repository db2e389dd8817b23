// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/RunTable.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

// The temperatures of FROM:TO:STEP as entry texts: FROM, FROM + STEP, ... up
// to TO, computed in decimal so that 250:260:0.1 gives exactly 250.1, 250.2,
// and so on; each written without trailing zeros. On a bad range, problem
// says why and nothing is returned.
std::optional<std::vector<std::string>> SweepTemperatures(std::string_view range,
                                                          std::string& problem);

// One full run per temperature with the same three concentrations, as CSV:
// temperature,h2,i2,hi,k,q,status (ok, negative where a
// step left a concentration below zero, or failed). Every entry is checked first, exactly as a
// single run checks it; the first refusal goes to err and nothing to out.
// Returns the exit status: 0, or 2 for a refusal. May throw the
// ArithmeticError of an entry too large for the six-byte format.
int WriteSweepTable(std::ostream& out, std::ostream& err, const std::vector<std::string>& values,
                    const std::vector<std::string>& temperatures, TableValues tableValues,
                    StepLength steps = StepLength::Sixty);

} // namespace tavrolin
