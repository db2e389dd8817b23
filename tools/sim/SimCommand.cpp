#include "SimCommand.h"

#include "model/ArithmeticError.h"
#include "model/Reaction.h"
#include "startup/EntryCheck.h"
#include "startup/ErrorText.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

constexpr int kStepCount = 1200;
constexpr int kExitUsage = 2;
constexpr int kExitRefused = 2;
constexpr std::string_view kUsage = "usage: tavrolin-sim [--bytes] [--] H2 I2 HI TEMP";
constexpr std::string_view kHelp =
    "Runs the H2 + I2 <=> 2 HI model from the starting concentrations (mol/L) and the\n"
    "temperature (degrees C), checked as the program's parameter window checks them,\n"
    "and writes one CSV row for the start and one for each 60-second step.\n"
    "  --bytes  print each value as its six stored bytes in hex instead of %.10Lg\n"
    "  --help   print this text\n"
    "  --       end of options: later arguments are values even when they start with -\n";

struct SimOptions {
    bool Bytes = false;
    bool Help = false;
    std::vector<std::string_view> Values;
};

// Returns false for an unknown option or a wrong number of values.
bool ParseArguments(std::span<const std::string_view> args, SimOptions& options) {
    bool optionsEnded = false;
    for (const std::string_view arg : args) {
        if (optionsEnded || arg.empty() || arg.front() != '-') {
            options.Values.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--bytes") {
            options.Bytes = true;
        } else if (arg == "--help") {
            options.Help = true;
        } else {
            return false;
        }
    }
    return options.Help || options.Values.size() == 4;
}

std::string FormatValue(const SixByteReal& value, bool asBytes) {
    if (asBytes) {
        static constexpr std::string_view kHex = "0123456789ABCDEF";
        std::string text;
        for (const std::uint8_t byte : value.Bytes) {
            text += kHex[byte >> 4];
            text += kHex[byte & 0x0F];
        }
        return text;
    }
    // The same text as printf's %.10Lg in the C locale, whatever the locale.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      LoadSixByteReal(value), std::chars_format::general, 10);
    return {buffer.data(), result.ptr};
}

void WriteRow(std::ostream& out, int step, const TReactionState& s, bool ok, bool asBytes) {
    out << step << ',' << s.ElapsedSeconds;
    for (const SixByteReal* value :
         {&s.ConcH2, &s.ConcI2, &s.ConcHI, &s.RateForward, &s.RateReverse}) {
        out << ',' << FormatValue(*value, asBytes);
    }
    out << ',' << (ok ? "ok" : "failed") << '\n';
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
        InitReaction(state);
    } catch (const ArithmeticError& error) {
        err << WithFullStop(error.what()) << '\n';
        return kExitRefused;
    }

    out << "step,seconds,h2,i2,hi,rate_forward,rate_reverse,status\n";
    WriteRow(out, 0, state, true, options.Bytes);
    for (int step = 1; step <= kStepCount; ++step) {
        const bool ok = StepReaction(state);
        WriteRow(out, step, state, ok, options.Bytes);
        if (!ok) {
            break;
        }
    }
    return 0;
}

} // namespace tavrolin
