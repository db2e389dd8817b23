// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PictureModule.h"

#include <ostream>
#include <span>
#include <string_view>

namespace tavrolin {

// tavrolin-sim: reads four entry texts as the parameter window does, runs the
// model for up to 1200 steps and writes CSV to out; or, with --sweep, one run
// per temperature. Returns the exit status: 0 for a run (a failed step
// included), 1 for a picture that could not be written, 2 for a refused
// input, an overflow or a bad command line, 3 for a plot that overflowed.
// args excludes the program name.
int RunSimCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// The same, drawing pictures with pictures instead of the picture module.
int RunSimCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                  const PictureWriter& pictures);

} // namespace tavrolin
