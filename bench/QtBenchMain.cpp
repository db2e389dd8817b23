// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the benchmarks that draw with Qt: the arithmetic set up, and a
// QGuiApplication without a display for the fonts.
#include "model/ArithmeticEnvironment.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (!tavrolin::EstablishArithmeticEnvironment()) {
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv); // fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
