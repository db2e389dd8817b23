#include "SimArguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string>

namespace tavrolin {
namespace {

constexpr int kMinWidth = 200;
constexpr int kMaxWidth = 8192;
constexpr double kMinScale = 1.0;
constexpr double kMaxScale = 4.0;

std::string NotEmpty(const std::string& text) {
    return text.empty() ? std::string("the value is empty") : std::string();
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
        ->check(CLI::Range(kMinWidth, kMaxWidth))
        ->needs(png);
    app.add_option("--scale", options.Scale)
        ->type_name("S")
        ->check(CLI::Range(kMinScale, kMaxScale))
        ->needs(png);
    app.add_option("--sweep", options.Sweep)
        ->type_name("FROM:TO:STEP")
        ->check(NotEmpty)
        ->excludes(png);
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
