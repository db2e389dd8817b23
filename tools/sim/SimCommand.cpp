#include "SimCommand.h"

#include "PlotPicture.h"
#include "entry/EntryCheck.h"
#include "entry/ErrorText.h"
#include "model/ArithmeticError.h"
#include "model/Reaction.h"
#include "model/RunTable.h"
#include "plot/Animation.h"

#include <charconv>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

constexpr int kExitUsage = 2;
constexpr int kExitRefused = 2;
constexpr int kExitPlotOverflow = 3;
constexpr int kExitWriteFailed = 1;
constexpr int kDefaultWidth = 640;
constexpr int kMinWidth = 200;
constexpr int kMaxWidth = 8192;
constexpr double kMinScale = 1.0;
constexpr double kMaxScale = 4.0;
constexpr std::string_view kUsage =
    "usage: tavrolin-sim [--bytes] [--png FILE [--width W] [--scale S]] [--] H2 I2 HI TEMP";
constexpr std::string_view kHelp =
    "Runs the H2 + I2 <=> 2 HI model from the starting concentrations (mol/L) and the\n"
    "temperature (degrees C), checked as the program's parameter window checks them,\n"
    "and writes one CSV row for the start and one for each 60-second step.\n"
    "  --bytes      print each value as its six stored bytes in hex instead of %.10Lg\n"
    "  --png FILE   instead of the table, save the finished plot as the graph window\n"
    "               shows it; exit status 3 (with the partial plot) when a point\n"
    "               cannot be plotted\n"
    "  --width W    the window width the plot is drawn for, 200 to 8192 (default 640)\n"
    "  --scale S    device pixels per window pixel, as on a high-density screen: 1 to 4\n"
    "               (default 1); the picture is W x S pixels wide, at most 8192\n"
    "  --help       print this text\n"
    "  --           end of options: later arguments are values even when they start with -\n";

struct SimOptions {
    bool Bytes = false;
    bool Help = false;
    std::string_view Png;
    int Width = 0;    // 0: not given
    double Scale = 0; // 0: not given
    std::vector<std::string_view> Values;
};

int PictureWidth(const SimOptions& options) {
    return options.Width != 0 ? options.Width : kDefaultWidth;
}

double PictureScale(const SimOptions& options) {
    return options.Scale != 0 ? options.Scale : 1.0;
}

bool ParseWidth(std::string_view text, int& width) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
    return error == std::errc() && end == text.data() + text.size() && width >= kMinWidth &&
           width <= kMaxWidth;
}

bool ParseScale(std::string_view text, double& scale) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    return error == std::errc() && end == text.data() + text.size() && scale >= kMinScale &&
           scale <= kMaxScale;
}

// Returns false for an unknown option, a missing or bad option value, or a
// wrong number of values.
bool ParseArguments(std::span<const std::string_view> args, SimOptions& options) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (optionsEnded || arg.empty() || arg.front() != '-') {
            options.Values.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--bytes") {
            options.Bytes = true;
        } else if (arg == "--help") {
            options.Help = true;
        } else if (arg == "--png" && hasValue && !args[i + 1].empty()) {
            options.Png = args[++i];
        } else if ((arg == "--width" && hasValue && ParseWidth(args[i + 1], options.Width)) ||
                   (arg == "--scale" && hasValue && ParseScale(args[i + 1], options.Scale))) {
            ++i;
        } else {
            return false;
        }
    }
    if ((options.Width != 0 || options.Scale != 0) && options.Png.empty()) {
        return false;
    }
    if (PictureWidth(options) * PictureScale(options) > kMaxWidth) {
        return false;
    }
    return options.Help || options.Values.size() == 4;
}

int WritePicture(const SimOptions& options, TReactionState& state, std::ostream& err) {
    const std::string file(options.Png);
    const PictureResult result =
        WritePlotPicture(state, PictureWidth(options), PictureScale(options), file);
    switch (result.Outcome) {
    case PictureOutcome::Finished:
        return 0;
    case PictureOutcome::PlotOverflow:
        err << kPlotOverflowMessage << '\n';
        return kExitPlotOverflow;
    case PictureOutcome::WriteFailed:
        err << "tavrolin-sim: cannot write " << file << ": " << result.Reason << '\n';
        return kExitWriteFailed;
    case PictureOutcome::BadFileName:
        err << "tavrolin-sim: the --png file name is not valid in this system's character "
               "encoding\n";
        return kExitUsage;
    case PictureOutcome::NotAvailable:
        break;
    }
    err << "tavrolin-sim: this build cannot draw pictures\n";
    return kExitUsage;
}

} // namespace

int RunSimCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    SimOptions options;
    if (!ParseArguments(args, options)) {
        err << kUsage << '\n';
        return kExitUsage;
    }
    if (options.Help) {
        out << kUsage << '\n' << kHelp;
        return 0;
    }

    TReactionState state;
    try {
        const EntryTexts texts{options.Values[0], options.Values[1], options.Values[2],
                               options.Values[3]};
        if (const auto refusal = AcceptEntries(texts, state)) {
            err << refusal->Message << '\n';
            return kExitRefused;
        }
        if (!options.Png.empty()) {
            return WritePicture(options, state, err);
        }
        WriteRunTable(out, state, options.Bytes ? TableValues::Bytes : TableValues::Decimal);
    } catch (const ArithmeticError& error) {
        err << WithFullStop(error.what()) << '\n';
        return kExitRefused;
    }
    return 0;
}

} // namespace tavrolin
