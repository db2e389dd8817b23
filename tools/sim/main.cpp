#include "SimCommand.h"
#include "model/ArithmeticEnvironment.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    if (!tavrolin::EstablishArithmeticEnvironment()) {
        std::cerr << "tavrolin-sim: cannot set up the 80-bit floating-point environment\n";
        return 1;
    }
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return tavrolin::RunSimCommand(args, std::cout, std::cerr);
}
