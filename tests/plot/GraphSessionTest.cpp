// SPDX-License-Identifier: GPL-3.0-or-later
// One graph view's session, as both front-ends and the saved picture use
// it: an ended run leaves its plotted steps to read and says whether a
// change may follow; axis titles are written once for a ratio and language.
#include "plot/GraphSession.h"

#include "support/Entered.h"
#include "support/ViewHost.h"

#include <gtest/gtest.h>
#include <vector>

namespace tavrolin {
namespace {

using test::Entered;
using test::ViewHost;

struct Written {
    std::string Text;
    int Height;
    double Ratio;
    bool operator==(const Written&) const = default;
};

// A lettering that notes every title it is asked to write.
PlotLettering NotingLettering(std::vector<Written>& written) {
    return {
        {}, [&written](const std::string& text, int height, double ratio) {
            written.push_back({text, height, ratio});
            return Bitmap{11, height, std::vector<std::uint32_t>(11U * height, 0xFFFFFFU), ratio};
        }};
}

struct Ended {
    int LastReadable;
    bool CanChange;
};

Ended RunOnce(const TReactionState& entered) {
    std::vector<Written> written;
    GraphSession session(NotingLettering(written));
    session.Start(entered);
    ViewHost host(PlotView::Concentrations);
    TReactionState reaction;
    TPlotState plot;
    session.Run(host, 0, RunLook{}, reaction, plot);
    session.RunEnded(reaction, host.Overflowed);
    return {session.Readings().LastStep(), session.Experiments().CanChange()};
}

TEST(GraphSessionTest, AWholeRunIsReadToItsEndAndMayTakeAChange) {
    const Ended ended = RunOnce(Entered(1, 1, 0, 350));
    EXPECT_EQ(ended.LastReadable, 1200);
    EXPECT_TRUE(ended.CanChange);
}

TEST(GraphSessionTest, AnOverflowedRunIsReadToItsLastPlottedStepAndTakesNoChange) {
    const Ended ended = RunOnce(Entered(1, 1, 0, 450));
    EXPECT_GE(ended.LastReadable, 0);
    EXPECT_LT(ended.LastReadable, 1200);
    EXPECT_FALSE(ended.CanChange);
}

// A blind student hears in the molecules view what the vessel shows: the
// molecules and the reactions each way in the run's last hour.
TEST(GraphSessionTest, TheMoleculesViewsDescriptionEndsWithTheVessel) {
    std::vector<Written> written;
    GraphSession session(NotingLettering(written));
    session.Start(Entered(1, 1, 0, 350));
    ViewHost host(PlotView::Molecules);
    TReactionState reaction;
    TPlotState plot;
    session.Run(host, 0, RunLook{}, reaction, plot);
    session.RunEnded(reaction, host.Overflowed);
    const std::string vessel =
        " In the vessel at 20:00: 23 H2, 23 I2 and 154 HI molecules, 100 per mol/L. In the hour "
        "before, 13 reactions ran forward and 13 back.";
    const std::string described = session.Description({}, ".", PlotView::Molecules);
    ASSERT_GT(described.size(), vessel.size());
    EXPECT_EQ(described.substr(described.size() - vessel.size()), vessel);
    EXPECT_EQ(session.Description({}, "."), described.substr(0, described.size() - vessel.size()));
}

TEST(GraphSessionTest, TitlesAreWrittenOnceForARatioAndAgainInOtherWords) {
    std::vector<Written> written;
    GraphSession session(NotingLettering(written));
    session.Retitle("Konzentration (M)"); // nothing shows a title yet
    EXPECT_TRUE(written.empty());

    session.Start(Entered(1, 1, 0, 350));
    TReactionState reaction;
    TPlotState plot;
    const auto run = [&](PlotView view, double ratio) {
        ViewHost host(view);
        session.Run(host, 0, RunLook{640, ratio, kDesignColours, {}}, reaction, plot);
    };
    run(PlotView::Concentrations, 1.0);
    run(PlotView::Concentrations, 1.0);
    ASSERT_EQ(written.size(), 1U);
    EXPECT_EQ(written[0], (Written{"Concentration (M)", kAxisTitleHeight, 1.0}));

    run(PlotView::Rates, 1.0);
    const std::size_t withRates = written.size();
    EXPECT_EQ(withRates, 2U);
    run(PlotView::Rates, 1.0);
    EXPECT_EQ(written.size(), withRates);

    run(PlotView::Rates, 2.0); // both again, at the new ratio
    ASSERT_EQ(written.size(), withRates + 2);
    EXPECT_EQ(written[withRates], (Written{"Concentration (M)", kAxisTitleHeight, 2.0}));
    EXPECT_EQ(written[withRates + 1].Ratio, 2.0);

    session.Retitle("Konzentration (M)");
    ASSERT_EQ(written.size(), withRates + 3);
    EXPECT_EQ(written.back(), (Written{"Konzentration (M)", kAxisTitleHeight, 2.0}));
}

} // namespace
} // namespace tavrolin
