// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Experiment.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrolin {

// A run kept for comparison as the companion's --compare and a link's
// compare= write it: its four entered values, then its changes, each after
// a slash, and steps=1 where it was made of 1-second steps: "0/0/2/350",
// "1/1/0/350/H2+0.5/T=400", "1/1/0/440/steps=1". The values read as the
// entry boxes read them, with the point; the changes as --change reads them.
struct ComparisonReading {
    std::optional<Experiment> Run;
    std::string Message; // why not, when refused
};
ComparisonReading ReadComparison(std::string_view text);

// The canonical text of a kept run: values as the table writes them.
std::string ComparisonText(const Experiment& run);

} // namespace tavrolin
