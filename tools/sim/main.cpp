#include "CheckedOutput.h"
#include "SimCommand.h"
#include "model/ArithmeticEnvironment.h"

#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    constexpr int kExitWriteFailed = 1;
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
