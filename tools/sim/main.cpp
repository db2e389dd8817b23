// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckedOutput.h"
#include "SimCommand.h"
#include "model/ArithmeticEnvironment.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

// A closed pipe or a file-size limit makes the write fail, and the failure is
// reported as any other failed write is (one line, exit 1), instead of the
// process ending by a signal with half a table written.
void IgnoreWriteSignals() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    constexpr int kExitWriteFailed = 1;
    IgnoreWriteSignals();
    if (!tavrolin::EstablishArithmeticEnvironment()) {
        std::cerr << "tavrolin-sim: cannot set up the 80-bit floating-point environment\n";
        return 1;
    }
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    tavrolin::CheckedOutput output(stdout);
    std::ostream out(&output);
    const int status = tavrolin::RunSimCommand(args, out, std::cerr);
    if (const auto reason = output.Close()) {
        std::cerr << "tavrolin-sim: cannot write standard output: " << *reason << '\n';
        return kExitWriteFailed;
    }
    return status;
}
