// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Reaction.h"
#include "plot/PlotColours.h"
#include "plot/PlotView.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

inline constexpr std::string_view kSimUsage =
    "usage: tavrolin-sim [--bytes] [--png FILE [--width W] [--scale S] [--colours C]\n"
    "                    [--view V] [--compare RUN]...] [--steps 60|1] [--change C]...\n"
    "                    [--] H2 I2 HI TEMP\n"
    "       tavrolin-sim [--bytes] [--steps 60|1] --sweep FROM:TO:STEP [--] H2 I2 HI";

struct SimOptions {
    bool Bytes = false;
    bool Help = false;
    bool Version = false;
    std::string Png; // empty: write the table
    int Width = 640;
    double Scale = 1.0;
    ColourScheme Colours = ColourScheme::Design;
    PlotView View = PlotView::Concentrations;
    StepLength Steps = StepLength::Sixty;
    std::optional<std::string> Sweep; // FROM:TO:STEP
    std::vector<std::string> Changes; // as written: H2+0.5, T=400, V=0.5
    std::vector<std::string> Compare; // as written: 0/0/2/350, 1/1/0/350/H2+0.5
    std::vector<std::string> Values;
};

struct ParsedArguments {
    SimOptions Options;
    std::string Problem; // empty when the command line is good
};

// Reads tavrolin-sim's command line (without the program name). A bad one
// gets a one-line reason: an unknown option, a missing or bad value, options
// that do not go together, the wrong number of values.
ParsedArguments ParseSimArguments(std::span<const std::string_view> args);

} // namespace tavrolin
