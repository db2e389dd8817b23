// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ArithmeticEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!tavrolin::EstablishArithmeticEnvironment()) {
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
