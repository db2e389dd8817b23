// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/AccessiblePlot.h"
#include "graph/ComparisonControl.h"
#include "graph/ExperimentControl.h"
#include "graph/PlotViewChoice.h"
#include "graph/ReadingView.h"
#include "graph/RunAnnouncer.h"
#include "graph/RunResults.h"
#include "graph/RunValues.h"
#include "graph/SingleKeys.h"
#include "graph/StepNotice.h"
#include "toolkit/LanguageMenu.h"
#include "toolkit/StepLengthMenu.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

// The graph window's parts as a test finds them: by the object name each
// has in the window, as the design names its controls.
namespace tavrolin::test {

template <typename Part> Part* PartOf(const QObject& window, const char* name) {
    auto* part = dynamic_cast<Part*>(window.findChild<QObject*>(QLatin1String(name)));
    if (part == nullptr) {
        qFatal("The window has no part %s", name);
    }
    return part;
}

inline QTimer* Timer1(const QObject& w) {
    return PartOf<QTimer>(w, "Timer1");
}
inline QPushButton* BitBtn1(const QObject& w) {
    return PartOf<QPushButton>(w, "BitBtn1");
}
inline QWidget* Image2(const QObject& w) {
    return PartOf<QWidget>(w, "Image2");
}
inline QLabel* Label1(const QObject& w) {
    return PartOf<QLabel>(w, "Label1");
}
inline QLabel* Label2(const QObject& w) {
    return PartOf<QLabel>(w, "Label2");
}
inline QLabel* Label3(const QObject& w) {
    return PartOf<QLabel>(w, "Label3");
}
inline QLabel* Label4(const QObject& w) {
    return PartOf<QLabel>(w, "Label4");
}
inline RunResults* Results(const QObject& w) {
    return PartOf<RunResults>(w, "Results");
}
inline ComparisonControl* Comparison(const QObject& w) {
    return PartOf<ComparisonControl>(w, "Comparison");
}
inline ExperimentControl* Experiments(const QObject& w) {
    return PartOf<ExperimentControl>(w, "Experiments");
}
inline PlotViewChoice* Views(const QObject& w) {
    return PartOf<PlotViewChoice>(w, "Views");
}
inline ReadingView* Cursor(const QObject& w) {
    return PartOf<ReadingView>(w, "ReadingCursor");
}
inline AccessiblePlot* Plot(const QObject& w) {
    return PartOf<AccessiblePlot>(w, "Plot");
}
inline RunAnnouncer* Announcer(const QObject& w) {
    return PartOf<RunAnnouncer>(w, "Announcer");
}
inline RunValues* Values(const QObject& w) {
    return PartOf<RunValues>(w, "Values");
}
inline SingleKeys* Keys(const QObject& w) {
    return PartOf<SingleKeys>(w, "Keys");
}
inline LanguageMenu* Languages(const QObject& w) {
    return PartOf<LanguageMenu>(w, "Languages");
}
inline StepLengthMenu* Steps(const QObject& w) {
    return PartOf<StepLengthMenu>(w, "StepLengthMenu");
}
inline StepNotice* Notice(const QObject& w) {
    return PartOf<StepNotice>(w, "StepNotice");
}

} // namespace tavrolin::test
