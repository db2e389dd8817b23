// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimCommand.h"

#include "BuildInfo.h"
#include "EscapedText.h"
#include "SimArguments.h"
#include "Sweep.h"
#include "entry/ChangeEntry.h"
#include "entry/Comparison.h"
#include "entry/EntryCheck.h"
#include "entry/ErrorText.h"
#include "model/ArithmeticError.h"
#include "model/Reaction.h"
#include "model/RunTable.h"
#include "plot/Animation.h"

#include <string>

namespace tavrolin {
namespace {

constexpr int kExitUsage = 2;
constexpr int kExitRefused = 2;
constexpr int kExitPlotOverflow = 3;
constexpr int kExitWriteFailed = 1;
constexpr std::string_view kHelp =
    "Runs the H2 + I2 <=> 2 HI model from the starting concentrations (mol/L) and the\n"
    "temperature (degrees C), checked as the program's parameter window checks them,\n"
    "and writes one CSV row for the start and one for each 60-second step; \"negative\"\n"
    "marks a step that left a concentration below zero.\n"
    "  --bytes      print each value as its six stored bytes in hex instead of %.10Lg\n"
    "  --png FILE   instead of the table, save the finished plot as the graph window\n"
    "               shows it; exit status 3 (with the partial plot) when a point\n"
    "               cannot be plotted\n"
    "  --width W    the window width the plot is drawn for, 200 to 8192 (default 640)\n"
    "  --scale S    device pixels per window pixel, as on a high-density screen or at\n"
    "               a zoom (zoom x the screen's ratio): 1 to 8, fractions too (default\n"
    "               1); the picture is W x S pixels wide, at most 8192\n"
    "  --colours C  design (the window's own colours, the default) or projector (dark\n"
    "               colours on white with thicker curves, as the window's Projector\n"
    "               Colours)\n"
    "  --view V     concentrations (the default), rates (the forward and reverse\n"
    "               rates), q (log10 Q against log10 K), label (the labelled\n"
    "               iodine's share in HI, after I*=) or molecules (the molecules in\n"
    "               the vessel beside a strip of the concentrations): the graph\n"
    "               window's views\n"
    "  --steps N    60 (the default): each step of the table is one Euler step of 60\n"
    "               seconds, as the program was designed; 1: each is made of 60 steps\n"
    "               of one second, which stay at or above zero at every temperature\n"
    "  --compare RUN\n"
    "               with --png, draw another run behind, thin and dashed, named at its\n"
    "               end by its start, on scales that hold both, up to 4 times: RUN is\n"
    "               H2/I2/HI/TEMP, then its changes after slashes, then steps=1 for\n"
    "               1-second steps (0/0/2/350, 1/1/0/350/H2+0.5, 1/1/0/440/steps=1)\n"
    "  --change C   an experiment: after the run, change the vessel and run another\n"
    "               twenty hours, up to 8 times. C is H2+0.5 or I2-0.2 (add or\n"
    "               remove mol/L of H2, I2 or HI), T=400 (a new temperature), V=0.5\n"
    "               (the volume times 0.5) or I*=0.5 (half the iodine atoms in I2\n"
    "               labelled, once; the table then has label_i2 and label_hi); the\n"
    "               table runs on, with a row for the state after each change\n"
    "  --sweep FROM:TO:STEP\n"
    "               one full run per temperature FROM, FROM + STEP, ... TO, with the\n"
    "               three concentrations given; one CSV row per run with the final\n"
    "               concentrations, k (KForward / KReverse), q ([HI]^2 / ([H2][I2]))\n"
    "               and the run's status\n"
    "  --version    print the version and the working format (x87 or software)\n"
    "  --help       print this text\n"
    "  --           end of options: later arguments are values even when they start with -\n";

int WritePicture(const SimOptions& options, const Experiment& experiment,
                 std::vector<Experiment> compare, std::ostream& err,
                 const PictureWriter& pictures) {
    const PictureResult result =
        pictures(experiment,
                 {options.Width, options.Scale, options.Colours, options.View, std::move(compare)},
                 options.Png);
    switch (result.Outcome) {
    case PictureOutcome::Finished:
        return 0;
    case PictureOutcome::PlotOverflow:
        err << kPlotOverflowMessage << '\n';
        return kExitPlotOverflow;
    case PictureOutcome::WriteFailed:
        err << "tavrolin-sim: cannot write " << WithControlsEscaped(options.Png) << ": "
            << result.Reason << '\n';
        return kExitWriteFailed;
    case PictureOutcome::BadFileName:
        err << "tavrolin-sim: the --png file name is not valid in this system's character "
               "encoding\n";
        return kExitUsage;
    case PictureOutcome::ModuleBroken:
        err << "tavrolin-sim: cannot load the picture module " << WithControlsEscaped(result.Reason)
            << '\n';
        return kExitUsage;
    case PictureOutcome::NotAvailable:
        break;
    }
    err << "tavrolin-sim: this build cannot draw pictures\n";
    return kExitUsage;
}

int Sweep(const SimOptions& options, std::ostream& out, std::ostream& err) {
    std::string problem;
    const auto temperatures = SweepTemperatures(*options.Sweep, problem);
    if (!temperatures) {
        err << "tavrolin-sim: " << WithControlsEscaped(problem) << '\n' << kSimUsage << '\n';
        return kExitUsage;
    }
    return WriteSweepTable(out, err, options.Values, *temperatures,
                           options.Bytes ? TableValues::Bytes : TableValues::Decimal,
                           options.Steps);
}

// Reads the changes and runs the experiment once to check them, so that a
// refused change leaves nothing written. Returns the message for the first
// refusal, empty when all can be made.
std::string ReadChanges(const SimOptions& options, Experiment& experiment) {
    for (const std::string& text : options.Changes) {
        const ChangeReading reading = ParseChange(text);
        if (!reading.Change) {
            return "--change " + WithControlsEscaped(text) + ": " + reading.Message;
        }
        experiment.Changes.push_back(*reading.Change);
    }
    const ExperimentEnd end = RunExperiment(experiment);
    if (!end.RefusedChange) {
        return {};
    }
    const std::string& refused = options.Changes.at(static_cast<std::size_t>(*end.RefusedChange));
    return "--change " + WithControlsEscaped(refused) + ": " +
           (end.Problem ? ChangeProblemMessage(*end.Problem)
                        : std::string("the run before it ended early, as a step failed, so it "
                                      "takes no change"));
}

// Reads the runs to compare, each with its own step length. Returns the
// message for the first that is refused, empty when all are good.
std::string ReadComparisons(const SimOptions& options, std::vector<Experiment>& runs) {
    for (const std::string& text : options.Compare) {
        ComparisonReading reading = ReadComparison(text);
        if (!reading.Run) {
            return "--compare " + WithControlsEscaped(text) + ": " + reading.Message;
        }
        runs.push_back(std::move(*reading.Run));
    }
    return {};
}

} // namespace

int RunSimCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    // Loaded only when a picture is asked for.
    const PictureWriter fromModule = [](const Experiment& experiment, const PictureSetting& setting,
                                        const std::string& file) {
        return LoadPictureModule()(experiment, setting, file);
    };
    return RunSimCommand(args, out, err, fromModule);
}

int RunSimCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                  const PictureWriter& pictures) {
    const ParsedArguments parsed = ParseSimArguments(args);
    if (!parsed.Problem.empty()) {
        err << "tavrolin-sim: " << WithControlsEscaped(parsed.Problem) << '\n' << kSimUsage << '\n';
        return kExitUsage;
    }
    const SimOptions& options = parsed.Options;
    if (options.Help) {
        out << kSimUsage << '\n' << kHelp;
        return 0;
    }
    if (options.Version) {
        out << "tavrolin-sim " << kVersion << " (working format: " << WorkingFormatName() << ")\n";
        return 0;
    }

    try {
        if (options.Sweep) {
            return Sweep(options, out, err);
        }
        TReactionState state;
        const EntryTexts texts{options.Values[0], options.Values[1], options.Values[2],
                               options.Values[3]};
        if (const auto refusal = AcceptEntries(texts, state)) {
            err << refusal->Message << '\n';
            return kExitRefused;
        }
        state.Steps = options.Steps;
        Experiment experiment{state, {}};
        if (const std::string problem = ReadChanges(options, experiment); !problem.empty()) {
            err << "tavrolin-sim: " << problem << '\n';
            return kExitRefused;
        }
        std::vector<Experiment> compare;
        if (const std::string problem = ReadComparisons(options, compare); !problem.empty()) {
            err << "tavrolin-sim: " << problem << '\n';
            return kExitRefused;
        }
        const TableValues values = options.Bytes ? TableValues::Bytes : TableValues::Decimal;
        if (!options.Png.empty()) {
            return WritePicture(options, experiment, std::move(compare), err, pictures);
        }
        if (experiment.Changes.empty()) {
            WriteRunTable(out, state, values);
        } else {
            out << RunTableText(experiment, values);
        }
    } catch (const ArithmeticError& error) {
        err << WithFullStop(error.what()) << '\n';
        return kExitRefused;
    }
    return 0;
}

} // namespace tavrolin
