#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace tavrolin {

// tavrolin-sim: reads four entry texts as the parameter window does, runs the
// model for up to 1200 steps and writes CSV to out. Returns the exit status:
// 0 for a run (a failed step included), 2 for a refused input, an overflow or
// a bad command line. args excludes the program name.
int RunSimCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace tavrolin
