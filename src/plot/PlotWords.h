// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Translatable.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrolin {

//: After K and Q on a plot whose runs were computed in steps of one second.
inline constexpr std::string_view kOneSecondSteps = Translatable("PlotWords", "1-second steps");

// The sentences of the described plot, each with named places in braces.
struct DescriptionPhrases {
    std::string Rises = Translatable("PlotWords", "{species} rises from {start} to {end} mol/L");
    std::string Falls = Translatable("PlotWords", "{species} falls from {start} to {end} mol/L");
    std::string Stays = Translatable("PlotWords", "{species} stays at {end} mol/L");
    //: Ends the sentence of a gas.
    std::string Steady = Translatable("PlotWords", ".");
    //: A change between runs: {hour} where it was made on the time axis, {amount} "0.5".
    std::string Added =
        Translatable("PlotWords", "At {hour} h, {amount} mol/L {species} was added.");
    std::string Removed =
        Translatable("PlotWords", "At {hour} h, {amount} mol/L {species} was removed.");
    std::string Heated =
        Translatable("PlotWords", "At {hour} h, the temperature was set to {temperature} °C.");
    //: {factor} "0.5": every concentration is divided by it.
    std::string Diluted =
        Translatable("PlotWords", "At {hour} h, the volume was multiplied by {factor}.");
    //: {share} "0.5": the share of the iodine atoms then in I2 that were labelled.
    std::string Labelled = Translatable(
        "PlotWords", "At {hour} h, a share of {share} of the iodine atoms in I2 was labelled.");
    //: A run with labelled iodine whose concentrations did not move.
    std::string StayedStill =
        Translatable("PlotWords", "The concentrations stayed within 0.1 % of where they started.");
    //: {start} and {end} whole percentages; {time} "5 h 10 min"; {mixed} the percentage full
    //: mixing gives.
    std::string LabelRose = Translatable(
        "PlotWords",
        "The labelled iodine's share in HI rose from {start} % to {end} % in {time}; full mixing "
        "gives {mixed} %.");
    std::string LabelFell = Translatable(
        "PlotWords",
        "The labelled iodine's share in HI fell from {start} % to {end} % in {time}; full mixing "
        "gives {mixed} %.");
    //: The labelled share where it keeps with full mixing all along: {start}, {end} percentages.
    std::string LabelMixed = Translatable(
        "PlotWords",
        "The labelled iodine's share in HI went from {start} % to {end} %, as full mixing gives.");
    //: Q and K where a run starts; {q} may be "0" or "∞".
    std::string Forward =
        Translatable("PlotWords", "Q = {q} is below K = {k}, so the net reaction runs forward.");
    std::string Back =
        Translatable("PlotWords", "Q = {q} is above K = {k}, so the net reaction runs back.");
    std::string NoShift = Translatable("PlotWords", "Q = {q} equals K = {k}: nothing shifts.");
    //: {time} from the run's start, "3 h 10 min".
    std::string Reached =
        Translatable("PlotWords", "It reaches equilibrium (Q within 1 % of K) after {time}.");
    //: {ratio} Q/K at the run's end, "0.013".
    std::string NotReached =
        Translatable("PlotWords", "It has not reached equilibrium after {time}: Q/K = {ratio}.");
    std::string HoursMinutes = Translatable("PlotWords", "{hours} h {minutes} min");
    std::string Hours = Translatable("PlotWords", "{hours} h");
    std::string Minutes = Translatable("PlotWords", "{minutes} min");
    //: Leads a run of an experiment: {run} its number, {hour} where it starts on the time axis.
    std::string RunLead =
        Translatable("PlotWords", "Run {run}, from {hour} h at {temperature} °C:");
    //: Leads the description of a plot of one run: K means nothing without its temperature.
    std::string SingleLead = Translatable("PlotWords", "At {temperature} °C:");
    std::string Lasted = Translatable("PlotWords", "The run lasts {time}.");
    std::string QUndefined = Translatable("PlotWords", "At the end K = {k}; Q is undefined.");
    //: Said at the end of a run whose 60-second steps left a concentration below zero;
    //: {time} on the plot's axis, "0:01"; {temperature} "425".
    std::string BelowZero = Translatable(
        "PlotWords", "Below zero at {time}: a 60-second step is too long at {temperature} °C");
    //: Said at the end of a run whose 60-second steps swing across the equilibrium to its end
    //: without settling; {time} on the plot's axis, "0:05"; {temperature} "440".
    std::string Swings = Translatable(
        "PlotWords",
        "Swings across K from {time}: a 60-second step is too long at {temperature} °C");
    //: The molecules view's vessel, told at the end of the described plot: {time} "20:00";
    //: {h2}, {i2}, {hi} numbers of molecules; {count} molecules per mol/L; {forward} and
    //: {reverse} the reactions each way in the hour before.
    std::string InVessel = Translatable(
        "PlotWords",
        "In the vessel at {time}: {h2} H2, {i2} I2 and {hi} HI molecules, {count} per mol/L. In "
        "the hour before, {forward} reactions ran forward and {reverse} back.");
    //: Leads the description of a plot computed in steps of one second.
    std::string InOneSecondSteps = Translatable("PlotWords", "Computed in 1-second steps.");
    //: Follows BelowZero in the description of such a run.
    std::string Untrusted = Translatable(
        "PlotWords", "Its values cannot be trusted: run it again with 1-second steps.");

    bool operator==(const DescriptionPhrases&) const = default;
};

// Every word the plot draws, reads out or writes in its table, in one
// language; the defaults are English. Formulas, units and numbers are not
// words: they stay as they are in every language.
struct PlotWords {
    std::string TimeTitle = Translatable("PlotWords", "Time (hours)");
    // Drawn by the front-end, bottom to top.
    std::string ConcentrationTitle = Translatable("PlotWords", "Concentration (M)");
    //: The rates view's vertical axis title; {unit} "mmol/(L·s)".
    std::string RateTitle = Translatable("PlotWords", "Rate ({unit})");
    //: The rates view's vertical axis title where it is logarithmic; {unit} "µmol/(L·s)".
    std::string RateLogTitle = Translatable("PlotWords", "Rate ({unit}), log scale");
    //: The Q view's vertical axis title.
    std::string QTitle = Translatable("PlotWords", "Q (log scale)");
    std::string ForwardRate = Translatable("PlotWords", "forward rate");
    std::string ReverseRate = Translatable("PlotWords", "reverse rate");
    //: The labelled-iodine view's vertical axis title.
    std::string LabelTitle = Translatable("PlotWords", "Labelled iodine in HI (%)");
    //: The labelled-iodine view's key: its curve, and its line at the share full mixing gives.
    std::string LabelKey = Translatable("PlotWords", "labelled iodine in HI");
    std::string MixingKey = Translatable("PlotWords", "full mixing");
    //: The labelled-iodine view's readings: {share} a percentage, "71.2 %".
    std::string LabelReading = Translatable("PlotWords", "in HI {share}");
    std::string MixingReading = Translatable("PlotWords", "full mixing {share}");
    std::string NotLabelled = Translatable("PlotWords", "no iodine labelled yet");
    //: The molecules view: how many molecules stand for 1 mol/L, {count} "100".
    std::string PerMolar = Translatable("PlotWords", "{count} molecules per mol/L");
    //: The molecules view: the labelled iodine atoms ({hi} of {all}) now in HI.
    std::string LabelledInHI = Translatable("PlotWords", "I* in HI: {hi} of {all}");
    //: The molecules view: the reactions each way over the last hour shown.
    std::string LastHour =
        Translatable("PlotWords", "last hour: {forward} forward, {reverse} reverse");
    // A reading's first line where the temperature has changed: "21:05 at 400 °C".
    //: {time} on the plot's axis, "21:05"; {temperature} "400 °C".
    std::string TimeAt = Translatable("PlotWords", "{time} at {temperature}");
    //: The reading of the forward reaction's rate: {rate} a number and its unit.
    std::string ForwardReading = Translatable("PlotWords", "forward {rate}");
    std::string ReverseReading = Translatable("PlotWords", "reverse {rate}");
    std::string RatioReading = Translatable("PlotWords", "forward/reverse {ratio}");
    std::string TimeHeading = Translatable("PlotWords", "Time (h:min)");
    //: The table's row for the state a change left: {time} "20:00"; {change}
    //: "+0.5 H2", "400 °C", "V ×0.5".
    std::string AfterChange = Translatable("PlotWords", "{time} after {change}");
    //: A run kept for comparison, named at its end by its start: "1 1 0 at
    //: 350 °C" ({h2} {i2} {hi} the entered concentrations).
    std::string KeptRun = Translatable("PlotWords", "{h2} {i2} {hi} at {temperature}");
    //: The described plot's last sentence where runs are kept for comparison:
    //: {runs} each KeptEnding, after semicolons.
    std::string KeptBehind = Translatable("PlotWords", "Drawn behind for comparison: {runs}.");
    std::string KeptEnding =
        Translatable("PlotWords", "{run}, ending with H2 {h2}, I2 {i2}, HI {hi} mol/L");
    //: The log of runs: its columns' headings, and how a run ended.
    std::string LogRun = Translatable("PlotWords", "Run");
    std::string LogWhen = Translatable("PlotWords", "When");
    std::string LogStart = Translatable("PlotWords", "Start");
    std::string LogSteps = Translatable("PlotWords", "Steps");
    std::string LogChanges = Translatable("PlotWords", "Changes");
    std::string LogEnded = Translatable("PlotWords", "Ended");
    std::string EndedWhole = Translatable("PlotWords", "whole");
    std::string EndedFailed = Translatable("PlotWords", "failed step");
    std::string EndedOverflow = Translatable("PlotWords", "overflow");
    std::string EndedClosed = Translatable("PlotWords", "closed");
    // {values}: "H2 0.227 mol/L, I2 0.227 mol/L, HI 1.547 mol/L".
    //: Spoken by a screen reader at the end of a run.
    std::string EndNews =
        Translatable("PlotWords", "The run has ended. {values}. K = {k}, Q = {q}.");
    std::string OneSecondSteps{kOneSecondSteps};
    //: Spoken when a run is paused: {time} on the plot's axis, "2:05".
    std::string PausedAt = Translatable("PlotWords", "Paused at {time}");
    std::string Resumed = Translatable("PlotWords", "Resumed");
    DescriptionPhrases Description;

    bool operator==(const PlotWords&) const = default;
};

// What a language changes in the plot: its words and its decimal separator.
struct PlotLanguage {
    std::string DecimalSeparator = ".";
    PlotWords Words;

    bool operator==(const PlotLanguage&) const = default;
};

// Each of the words, for a front-end to put its language's in.
std::vector<std::string*> AllWords(PlotWords& words);

// A phrase with each {name} replaced by its value; unknown names stay.
std::string FillPhrase(std::string_view phrase,
                       std::initializer_list<std::pair<std::string_view, std::string>> values);

} // namespace tavrolin
