// SPDX-License-Identifier: GPL-3.0-or-later
// The described plot reads the run's own rows.
#include "plot/PlotDescription.h"

#include "model/RunTable.h"
#include "support/ByteText.h"
#include "support/CsvRows.h"
#include "support/Entered.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace tavrolin {
namespace {

constexpr int kAllSteps = kRunSteps * (kMostChanges + 1);

Experiment Single(long double h2, long double i2, long double hi, int celsius) {
    return Experiment{test::Entered(h2, i2, hi, celsius), {}};
}

std::vector<RunCourse> Courses(const Experiment& experiment, int lastStep = kAllSteps) {
    return DescribeRuns(experiment, RunReadings(experiment, lastStep), ".");
}

// The CSV's decimal cells, row by row: step -> {h2, i2, hi}.
std::vector<std::array<std::string, 3>> CsvCells(const TReactionState& entered) {
    std::vector<std::array<std::string, 3>> rows;
    for (const auto& cells : test::CsvRows(RunTableText(entered, TableValues::Decimal))) {
        rows.push_back({cells.at(2), cells.at(3), cells.at(4)});
    }
    return rows;
}

TEST(PlotDescriptionTest, ARunReasonsWithQAndKAndSaysWhenItReachesEquilibrium) {
    EXPECT_EQ(DescriptionText(Courses(Single(1, 1, 0, 350))),
              "At 350 °C: Q = 0 is below K = 46.5, so the net reaction runs forward. "
              "H2 falls from 1 to 0.227 mol/L. I2 falls from 1 to 0.227 mol/L. "
              "HI rises from 0 to 1.547 mol/L. "
              "It reaches equilibrium (Q within 1 % of K) after 3 h 45 min.");
    // At 250 C the run ends far from K: the description does not call it settled.
    EXPECT_EQ(DescriptionText(Courses(Single(1, 1, 0, 250))),
              "At 250 °C: Q = 0 is below K = 80.9, so the net reaction runs forward. "
              "H2 falls from 1 to 0.657 mol/L. I2 falls from 1 to 0.657 mol/L. "
              "HI rises from 0 to 0.686 mol/L. "
              "It has not reached equilibrium after 20 h: Q/K = 0.0135.");
}

// The minute a run reaches equilibrium is the CSV's: the row before it has Q
// more than 1 % from K, and every row from it on is within 1 %.
TEST(PlotDescriptionTest, EquilibriumMinuteIsWhereTheTablesQStaysWithinOnePercentOfK) {
    for (const auto& [h2, i2, hi, celsius] :
         {std::tuple{1.0L, 1.0L, 0.0L, 350}, std::tuple{0.0L, 0.0L, 1.0L, 400},
          std::tuple{0.5L, 0.2L, 0.1L, 350}}) {
        const Experiment experiment = Single(h2, i2, hi, celsius);
        const auto rows = CsvCells(test::Entered(h2, i2, hi, celsius));
        const RunCourse run = Courses(experiment).at(0);
        const double k = std::stod(run.K);
        const auto near = [&](std::size_t step) {
            const auto& row = rows.at(step);
            const double q =
                std::pow(std::stod(row[2]), 2) / (std::stod(row[0]) * std::stod(row[1]));
            return std::fabs(q - k) <= k / 100 * 1.001;
        };
        SCOPED_TRACE(std::to_string(celsius));
        ASSERT_TRUE(run.EquilibriumMinutes.has_value());
        const auto settled = static_cast<std::size_t>(*run.EquilibriumMinutes);
        ASSERT_GT(settled, 0U);
        EXPECT_FALSE(near(settled - 1));
        for (std::size_t step = settled; step < rows.size(); ++step) {
            ASSERT_TRUE(near(step)) << step;
        }
    }
}

TEST(PlotDescriptionTest, EachKindOfChangeIsNamedAndReasonedWithQAndK) {
    struct ChangeCase {
        const char* Case;
        ReactionChange Change;
        std::string Said; // from the second run's lead on
    };
    const std::array<ChangeCase, 5> cases{{
        {"add",
         {ChangeKind::Add, Gas::H2, test::Stored(0.5L)},
         "At 20 h, 0.5 mol/L H2 was added. Q = 14.5 is below K = 46.5, so the net reaction "
         "runs forward."},
        {"remove",
         {ChangeKind::Remove, Gas::HI, test::Stored(0.5L)},
         "At 20 h, 0.5 mol/L HI was removed. Q = 21.3 is below K = 46.5, so the net reaction "
         "runs forward."},
        {"remove a reactant",
         {ChangeKind::Remove, Gas::I2, test::Stored(0.1L)},
         "At 20 h, 0.1 mol/L I2 was removed. Q = 83.3 is above K = 46.5, so the net reaction "
         "runs back."},
        {"temperature",
         {ChangeKind::Temperature, Gas::H2, test::Stored(300)},
         "At 20 h, the temperature was set to 300 °C. Q = 46.5 is below K = 61.3, so the net "
         "reaction runs forward."},
        {"volume: equal moles of gas on both sides",
         {ChangeKind::Volume, Gas::H2, test::Stored(0.5L)},
         "At 20 h, the volume was multiplied by 0.5. Q = 46.5 equals K = 46.5: nothing shifts. "
         "H2 stays at 0.453 mol/L. I2 stays at 0.453 mol/L. HI stays at 3.093 mol/L."},
    }};
    for (const ChangeCase& c : cases) {
        Experiment experiment = Single(1, 1, 0, 350);
        experiment.Changes.push_back(c.Change);
        const std::string text = DescriptionText(Courses(experiment));
        const std::size_t second = text.find("Run 2, from 20 h at ");
        ASSERT_NE(second, std::string::npos) << c.Case;
        EXPECT_NE(text.find(c.Said, second), std::string::npos) << c.Case << ": " << text;
    }
}

// Labelled at equilibrium, the label spreads while nothing else moves; with
// H2 added after, the concentrations move and the label goes on.
TEST(PlotDescriptionTest, LabelledIodineIsToldWithTheConcentrationsStill) {
    Experiment experiment = Single(1, 1, 0, 350);
    experiment.Changes.push_back({ChangeKind::LabelIodine, Gas::I2, test::Stored(0.5L)});
    experiment.Changes.push_back({ChangeKind::Add, Gas::H2, test::Stored(0.5L)});
    const std::string text = DescriptionText(Courses(experiment));
    const std::size_t second = text.find("Run 2, from 20 h at ");
    const std::size_t third = text.find("Run 3, from 40 h at ");
    ASSERT_NE(third, std::string::npos) << text;
    const std::string labelled = text.substr(second, third - second);
    EXPECT_NE(labelled.find("At 20 h, a share of 0.5 of the iodine atoms in I2 was labelled. "
                            "Q = 46.5 equals K = 46.5: nothing shifts."),
              std::string::npos)
        << labelled;
    EXPECT_NE(labelled.find("The concentrations stayed within 0.1 % of where they started. The "
                            "labelled iodine's share in HI rose from 0 % to 77 % in "),
              std::string::npos)
        << labelled;
    EXPECT_NE(labelled.find("; full mixing gives 77 %."), std::string::npos) << labelled;
    const std::string added = text.substr(third);
    EXPECT_EQ(added.find("stayed within 0.1 %"), std::string::npos) << added;
    EXPECT_NE(
        added.find(
            "The labelled iodine's share in HI went from 77 % to 89 %, as full mixing gives."),
        std::string::npos)
        << added;
    // Without a label, no word of one.
    EXPECT_EQ(DescriptionText(Courses(Single(1, 1, 0, 350))).find("labelled"), std::string::npos);
}

TEST(PlotDescriptionTest, GasesThatCannotReactStay) {
    EXPECT_EQ(DescriptionText(Courses(Single(1, 0, 0, 350))),
              "At 350 °C: H2 stays at 1.000 mol/L. I2 stays at 0.000 mol/L. HI stays at 0.000 "
              "mol/L. At the end K = 46.54; Q is undefined.");
}

TEST(PlotDescriptionTest, ARunCutShortSaysHowLongItLasted) {
    const auto runs = Courses(Single(0.5, 0.2, 0.1, 250), 300);
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].Minutes, 300);
    const std::string text = DescriptionText(runs);
    EXPECT_EQ(text.find("At 250 °C: The run lasts 5 h. Q = 0.100 is below K = 80.9"), 0U) << text;
    EXPECT_NE(text.find("H2 falls from 0.5 to 0.487 mol/L."), std::string::npos) << text;
}

TEST(PlotDescriptionTest, EachRunOfAnExperimentIsLedByItsNumberHourAndTemperature) {
    Experiment experiment = Single(1, 1, 0, 350);
    experiment.Changes.push_back({ChangeKind::Temperature, Gas::H2, test::Stored(400)});
    const std::string text = DescriptionText(Courses(experiment));
    EXPECT_EQ(text.find("Run 1, from 0 h at 350 °C: Q = 0 is below K = 46.5"), 0U) << text;
    EXPECT_NE(text.find(" Run 2, from 20 h at 400 °C: At 20 h, the temperature was set to 400 °C. "
                        "Q = 46.5 is above K = 35.3, so the net reaction runs back. "
                        "H2 rises from 0.227 to 0.252 mol/L."),
              std::string::npos)
        << text;
    // A plot that stops inside the first run describes that run alone.
    EXPECT_EQ(Courses(experiment, 600).size(), 1U);
}

// A run whose 60-second steps went below zero says where and why, and never
// that a gas settled within 1 %; with 1-second steps there is nothing to say.
TEST(PlotDescriptionTest, ARunBelowZeroSaysSoAndNotWhereItSettled) {
    Experiment experiment = Single(1, 1, 0, 350);
    experiment.Changes.push_back({ChangeKind::Temperature, Gas::H2, test::Stored(450)});
    EXPECT_EQ(TooLongStepNotice(experiment, ","),
              "Below zero at 20:02: a 60-second step is too long at 450 °C");
    const std::string text = DescriptionText(Courses(experiment));
    const std::size_t second = text.find("Run 2");
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(text.find("within 1 %", second), std::string::npos) << text;
    EXPECT_NE(text.find("Below zero at 20:02: a 60-second step is too long at 450 °C. Its values "
                        "cannot be trusted: run it again with 1-second steps.",
                        second),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("within 1 %"), std::string::npos) << "the first run settled";

    EXPECT_EQ(TooLongStepNotice(Single(1, 1, 0, 425), "."),
              "Below zero at 0:01: a 60-second step is too long at 425 °C");
    experiment.Entered.Steps = StepLength::One;
    EXPECT_EQ(TooLongStepNotice(experiment, "."), "");
    const std::string fine = DescriptionText(Courses(experiment));
    EXPECT_EQ(fine.find("Below zero"), std::string::npos);
    EXPECT_EQ(fine.find("Computed in 1-second steps. Run 1, from 0 h at 350 °C:"), 0U) << fine;
}

// 0 0 2 at 440 C never goes below zero, but its 60-second steps swing across
// K to the end (Q = 668.07 against K = 28.30): the notice and the
// description say so.
TEST(PlotDescriptionTest, ARunThatSwingsAcrossKSaysSo) {
    const Experiment swinging = Single(0, 0, 2, 440);
    EXPECT_EQ(TooLongStepNotice(swinging, "."),
              "Swings across K from 0:02: a 60-second step is too long at 440 °C");
    const std::string text = DescriptionText(Courses(swinging));
    EXPECT_EQ(text.find("within 1 %"), std::string::npos) << text;
    EXPECT_NE(text.find(TooLongStepNotice(swinging, ".") + ". Its values cannot be trusted"),
              std::string::npos)
        << text;
}

TEST(PlotDescriptionTest, ATranslationGivesItsOwnPhrases) {
    DescriptionPhrases german;
    german.Rises = "{species} steigt von {start} auf {end} mol/L";
    german.Falls = "{species} fällt von {start} auf {end} mol/L";
    german.Forward = "Q = {q} ist kleiner als K = {k}: die Nettoreaktion läuft vorwärts.";
    german.HoursMinutes = "{hours} h {minutes} min";
    german.Reached = "Gleichgewicht nach {time}.";
    german.SingleLead = "Bei {temperature} °C:";
    auto runs = DescribeRuns(Single(1, 1, 0, 350), RunReadings(Single(1, 1, 0, 350), 1200), ",");
    const std::string text = DescriptionText(runs, german);
    EXPECT_EQ(
        text.find("Bei 350 °C: Q = 0 ist kleiner als K = 46,5: die Nettoreaktion läuft vorwärts. "
                  "H2 fällt von 1 auf 0,227 mol/L."),
        0U)
        << text;
    EXPECT_NE(text.find("Gleichgewicht nach 3 h 45 min."), std::string::npos) << text;
}

TEST(PlotDescriptionTest, TheEndOfARunIsToldWithItsFinalValuesKAndQ) {
    const TReactionState ended = RunModel(test::Entered(1, 1, 0, 350)).Final;
    EXPECT_EQ(EndOfRunNews(ended, ".", PlotWords{}),
              "The run has ended. H2 0.227 mol/L, I2 0.227 mol/L, "
              "HI 1.547 mol/L. K = 46.54, Q = 46.54.");
    EXPECT_EQ(SpokenFinalValue(ended, Gas::HI, ","), "HI 1,547 mol/L");
}

// A pause says the time the run holds at on the axis, in every run of an
// experiment and with its temperature changed or not.
TEST(PlotDescriptionTest, APauseIsToldWithTheTimeOnTheAxisAlone) {
    EXPECT_EQ(PauseNews(true, 0, PlotWords{}), "Paused at 0:00");
    EXPECT_EQ(PauseNews(true, 72000 + 300, PlotWords{}), "Paused at 20:05");
    EXPECT_EQ(PauseNews(false, 300, PlotWords{}), "Resumed");
}

struct PhraseCase {
    const char* Name;
    const char* Phrase;
    const char* Filled;
};

class FillPhraseTest : public testing::TestWithParam<PhraseCase> {};

TEST_P(FillPhraseTest, FillsNamedPlaces) {
    EXPECT_EQ(FillPhrase(GetParam().Phrase, {{"a", "1"}, {"b", "22"}}), GetParam().Filled);
}

INSTANTIATE_TEST_SUITE_P(Phrases, FillPhraseTest,
                         testing::Values(PhraseCase{"both", "{a} and {b}", "1 and 22"},
                                         PhraseCase{"repeated", "{b}{b}", "2222"},
                                         PhraseCase{"unknownStays", "{a} {c}", "1 {c}"},
                                         PhraseCase{"unclosedStays", "x {a", "x {a"},
                                         PhraseCase{"noPlaces", "plain", "plain"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tavrolin
