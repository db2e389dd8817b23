// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/GraphSession.h"
#include "plot/PlotWords.h"

#include <QFrame>
#include <functional>

class QLabel;
class QPushButton;

namespace tavrolin {

class ZoomLayout;

// The line over the plot at the end of a run whose 60-second steps went
// wrong (below zero, or swinging across K to the end): where and why ("Below
// zero at 0:01: a 60-second step is too long at 425 °C"), and "Run again with
// 1-second steps" (key F), which runs the same experiment again in the same
// showing.
class StepNotice : public QFrame {
public:
    StepNotice(QWidget* window, std::function<void()> runAgain);

    // Its key is F, which the window hands it like its other single keys.
    QPushButton* Button;

    // Shows the notice where the experiment's steps went wrong; returns what
    // it says, empty where there is nothing to say.
    QString Offer(const GraphSession& session, const PlotLanguage& language);
    // Over the plot's top left, under the equation's values, at the window's
    // zoom: there the curves of such a run have left the frame or swing in
    // bands. It takes the window's font; only its corner is placed.
    void Place(const ZoomLayout& layout);
    void Withdraw();
    void Retranslate();

private:
    QLabel* text_;
    std::function<void()> runAgain_;
};

} // namespace tavrolin
