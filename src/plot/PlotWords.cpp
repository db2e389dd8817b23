// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotWords.h"

#include <algorithm>

namespace tavrolin {

std::vector<std::string*> AllWords(PlotWords& words) {
    DescriptionPhrases& d = words.Description;
    return {&words.TimeTitle,
            &words.ConcentrationTitle,
            &words.RateTitle,
            &words.RateLogTitle,
            &words.QTitle,
            &words.ForwardRate,
            &words.ReverseRate,
            &words.LabelTitle,
            &words.LabelKey,
            &words.MixingKey,
            &words.LabelReading,
            &words.MixingReading,
            &words.NotLabelled,
            &words.PerMolar,
            &words.LabelledInHI,
            &words.LastHour,
            &words.TimeAt,
            &words.ForwardReading,
            &words.ReverseReading,
            &words.RatioReading,
            &words.TimeHeading,
            &words.AfterChange,
            &words.KeptRun,
            &words.KeptBehind,
            &words.KeptEnding,
            &words.LogRun,
            &words.LogWhen,
            &words.LogStart,
            &words.LogSteps,
            &words.LogChanges,
            &words.LogEnded,
            &words.EndedWhole,
            &words.EndedFailed,
            &words.EndedOverflow,
            &words.EndedClosed,
            &words.EndNews,
            &words.OneSecondSteps,
            &words.PausedAt,
            &words.Resumed,
            &d.Rises,
            &d.Falls,
            &d.Stays,
            &d.Steady,
            &d.Added,
            &d.Removed,
            &d.Heated,
            &d.Diluted,
            &d.Labelled,
            &d.StayedStill,
            &d.LabelRose,
            &d.LabelFell,
            &d.LabelMixed,
            &d.InVessel,
            &d.Forward,
            &d.Back,
            &d.NoShift,
            &d.Reached,
            &d.NotReached,
            &d.HoursMinutes,
            &d.Hours,
            &d.Minutes,
            &d.RunLead,
            &d.SingleLead,
            &d.Lasted,
            &d.QUndefined,
            &d.InOneSecondSteps,
            &d.BelowZero,
            &d.Swings,
            &d.Untrusted};
}

std::string FillPhrase(std::string_view phrase,
                       std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string text;
    std::size_t at = 0;
    while (at < phrase.size()) {
        const std::size_t open = phrase.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : phrase.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        text += phrase.substr(at, open - at);
        const std::string_view name = phrase.substr(open + 1, close - open - 1);
        const auto* value = std::find_if(values.begin(), values.end(),
                                         [name](const auto& pair) { return pair.first == name; });
        text += value == values.end() ? std::string(phrase.substr(open, close - open + 1))
                                      : value->second;
        at = close + 1;
    }
    text += phrase.substr(std::min(at, phrase.size()));
    return text;
}

} // namespace tavrolin
