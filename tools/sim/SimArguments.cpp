// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimArguments.h"

#include "model/Experiment.h"
#include "plot/KeptRuns.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace tavrolin {
namespace {

constexpr int kMinWidth = 200;
constexpr int kMaxWidth = 8192;
constexpr double kMinScale = 1.0;
constexpr double kMaxScale = 8.0;

std::string NotEmpty(const std::string& text) {
    return text.empty() ? std::string("the value is empty") : std::string();
}

// Whether text is a plain decimal number: an optional +, digits, and with
// fraction a point with more digits and an exponent.
bool IsDecimal(std::string_view text, bool fraction) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto digits = [&text] {
        const std::size_t count = text.find_first_not_of("0123456789");
        const std::size_t taken = count == std::string_view::npos ? text.size() : count;
        text.remove_prefix(taken);
        return taken;
    };
    std::size_t mantissa = digits();
    if (fraction && !text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        mantissa += digits();
    }
    if (mantissa == 0) {
        return false;
    }
    if (fraction && !text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            text.remove_prefix(1);
        }
        if (digits() == 0) {
            return false;
        }
    }
    return text.empty();
}

// Values are read as the decimal numbers a user means, spaces around them
// aside: CLI11 alone would take a leading 0 as octal, 0x as hexadecimal, and
// nan as a number.
CLI::Validator Decimal(bool fraction) {
    return {[fraction](std::string& text) {
                const std::size_t first = text.find_first_not_of(' ');
                const std::size_t last = text.find_last_not_of(' ');
                const std::string given = text;
                text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
                if (!IsDecimal(text, fraction)) {
                    return "Value " + given + " is not a " + (fraction ? "" : "whole ") +
                           "decimal number";
                }
                const std::size_t start = text.find_first_not_of("+0");
                const bool zero = start == std::string::npos || text[start] == '.';
                text = zero ? "0" + (start == std::string::npos ? "" : text.substr(start))
                            : text.substr(start);
                return std::string();
            },
            "", "decimal"};
}

// A view by its name, as the page's links name it; CLI11's own mapping would
// take the enumeration's numbers too, and answer in them.
CLI::Validator ViewName() {
    return {[](std::string& text) {
                const auto view = ViewNamed(text);
                if (!view) {
                    return "Value " + text + " is not concentrations, rates, q, label or molecules";
                }
                text = std::to_string(static_cast<int>(*view));
                return std::string();
            },
            "", "view"};
}

// 60 or 1, the seconds of one step, answered in those words.
CLI::Validator StepSeconds() {
    return {[](std::string& text) {
                if (text != "60" && text != "1") {
                    return "Value " + text + " is not 60 or 1";
                }
                text = std::to_string(
                    static_cast<int>(text == "1" ? StepLength::One : StepLength::Sixty));
                return std::string();
            },
            "", "seconds"};
}

// What CLI11 cannot say by itself: how many values, and the picture's size.
std::string CheckValues(const SimOptions& options) {
    if (options.Help || options.Version) {
        return {};
    }
    const std::size_t wanted = options.Sweep ? 3 : 4;
    if (options.Values.size() != wanted) {
        return std::string(options.Sweep ? "--sweep takes three values (H2 I2 HI), got "
                                         : "four values are needed (H2 I2 HI TEMP), got ") +
               std::to_string(options.Values.size());
    }
    if (options.Changes.size() > static_cast<std::size_t>(kMostChanges)) {
        return "an experiment takes at most " + std::to_string(kMostChanges) +
               " changes (--change), got " + std::to_string(options.Changes.size());
    }
    if (options.Compare.size() > static_cast<std::size_t>(kMostKeptRuns)) {
        return "a picture compares at most " + std::to_string(kMostKeptRuns) +
               " runs (--compare), got " + std::to_string(options.Compare.size());
    }
    if (static_cast<double>(options.Width) * options.Scale > kMaxWidth) {
        return "--width " + std::to_string(options.Width) + " times --scale " +
               CLI::detail::to_string(options.Scale) + " is wider than " +
               std::to_string(kMaxWidth) + " pixels";
    }
    return {};
}

} // namespace

ParsedArguments ParseSimArguments(std::span<const std::string_view> args) {
    ParsedArguments parsed;
    SimOptions& options = parsed.Options;

    CLI::App app("", "tavrolin-sim");
    app.set_help_flag(); // --help is ours, with the program's own text
    app.add_flag("--help", options.Help);
    app.add_flag("--version", options.Version);
    app.add_flag("--bytes", options.Bytes);
    CLI::Option* png = app.add_option("--png", options.Png)->type_name("FILE")->check(NotEmpty);
    app.add_option("--width", options.Width)
        ->type_name("W")
        ->transform(Decimal(false))
        ->check(CLI::Range(kMinWidth, kMaxWidth))
        ->needs(png);
    app.add_option("--scale", options.Scale)
        ->type_name("S")
        ->transform(Decimal(true))
        ->check(CLI::Range(kMinScale, kMaxScale))
        ->needs(png);
    app.add_option("--colours", options.Colours)
        ->type_name("C")
        ->transform(CLI::CheckedTransformer(std::map<std::string, ColourScheme>{
            {std::string(SchemeName(ColourScheme::Design)), ColourScheme::Design},
            {std::string(SchemeName(ColourScheme::Projector)), ColourScheme::Projector}}))
        ->needs(png);
    app.add_option("--steps", options.Steps)->type_name("60|1")->transform(StepSeconds());
    app.add_option("--view", options.View)->type_name("V")->transform(ViewName())->needs(png);
    CLI::Option* sweep = app.add_option("--sweep", options.Sweep)
                             ->type_name("FROM:TO:STEP")
                             ->check(NotEmpty)
                             ->excludes(png);
    app.add_option("--change", options.Changes)
        ->type_name("C")
        ->allow_extra_args(false)
        ->excludes(sweep);
    app.add_option("--compare", options.Compare)
        ->type_name("RUN")
        ->allow_extra_args(false)
        ->needs(png);
    app.add_option("values", options.Values);

    // CLI11 takes the words last first.
    std::vector<std::string> words(args.rbegin(), args.rend());
    try {
        app.parse(words);
    } catch (const CLI::ParseError& error) {
        parsed.Problem = error.what();
        return parsed;
    }
    parsed.Problem = CheckValues(options);
    return parsed;
}

} // namespace tavrolin
