// SPDX-License-Identifier: GPL-3.0-or-later
#include "Comparison.h"

#include "ChangeEntry.h"
#include "EntryCheck.h"
#include "model/ArithmeticError.h"
#include "model/RunTable.h"

#include <vector>

namespace tavrolin {
namespace {

// Turns the text of a kept run into an Experiment and back. Reading splits at the slashes, strips
// a closing steps=1, checks the four values with AcceptEntries and each change with ParseChange,
// then makes the whole run once, because only that shows whether a change is possible in the state
// before it. A refusal comes back as a message with no Run. The split keeps empty pieces, so
// "1//0" gives three parts, and the parts are views into the caller's text, which must outlive
// them.
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = text.find('/', start);
        parts.push_back(text.substr(start, slash - start));
        if (slash == std::string_view::npos) {
            return parts;
        }
        start = slash + 1;
    }
}

// Shared by reader and writer, so that what ComparisonText appends is what ReadComparison strips.
constexpr std::string_view kOneSecondPart = "steps=1";

ComparisonReading Refused(std::string message) {
    return {std::nullopt, std::move(message)};
}

} // namespace

ComparisonReading ReadComparison(std::string_view text) {
    std::vector<std::string_view> parts = Parts(text);
    StepLength steps = StepLength::Sixty;
    // Needs a fifth part: in "1/1/0/steps=1" the last part stays in place and is read as the
    // temperature.
    if (parts.size() > 4 && parts.back() == kOneSecondPart) {
        steps = StepLength::One;
        parts.pop_back();
    }
    if (parts.size() < 4) {
        return Refused("a run to compare is H2/I2/HI/TEMP, then its changes, each after a slash, "
                       "then steps=1 for 1-second steps");
    }
    if (parts.size() > 4 + static_cast<std::size_t>(kMostChanges)) {
        return Refused("a run to compare takes at most " + std::to_string(kMostChanges) +
                       " changes");
    }
    Experiment run;
    try {
        if (const auto refusal =
                AcceptEntries({parts[0], parts[1], parts[2], parts[3]}, run.Entered)) {
            return Refused(std::string(refusal->Message));
        }
    } catch (const ArithmeticError& error) {
        return Refused(error.what());
    }
    run.Entered.Steps = steps;
    for (std::size_t i = 4; i < parts.size(); ++i) {
        ChangeReading change = ParseChange(parts[i]);
        if (!change.Change) {
            return Refused(std::string(parts[i]) + ": " + change.Message);
        }
        run.Changes.push_back(*change.Change);
    }
    ExperimentEnd end;
    try {
        end = RunExperiment(run);
    } catch (const ArithmeticError& error) {
        return Refused(error.what());
    }
    // RefusedChange is an index into run.Changes. The run is made only for this check: its end is
    // dropped, and the caller gets just the entries and changes.
    if (end.RefusedChange) {
        const ReactionChange& refused = run.Changes[static_cast<std::size_t>(*end.RefusedChange)];
        return Refused(ChangeText(refused) + ": " +
                       ChangeRefusalMessage(end.Problem, "the run before it ended early"));
    }
    return {run, {}};
}

std::string ComparisonText(const Experiment& run) {
    const auto values = EnteredValues(run.Entered);
    std::string text = values[0] + '/' + values[1] + '/' + values[2] + '/' + values[3];
    for (const ReactionChange& change : run.Changes) {
        text += '/' + ChangeText(change);
    }
    if (run.Entered.Steps == StepLength::One) {
        text += '/';
        text += kOneSecondPart;
    }
    return text;
}

} // namespace tavrolin
