// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Experiment.h"
#include "plot/KeptRuns.h"
#include "plot/PlotColours.h"
#include "plot/PlotView.h"

#include <QImage>
#include <QObject>
#include <QString>

class QAction;
class QByteArray;
class QPoint;
class QWidget;

namespace tavrolin {

// What a student can keep of a run once it has ended: the picture on the
// clipboard or in a PNG file, the table in a CSV file. Offered through three
// actions of the graph window (Ctrl+C, Ctrl+S, Ctrl+Shift+S) and its context
// menu, from the end of a run until the next one starts. Picture and table
// are made afresh from the entered values by the code tavrolin-sim uses, so
// the files are the companion's to the pixel and to the byte.
class RunResults : public QObject {
public:
    explicit RunResults(QWidget* window);

    QAction* CopyPicture;
    QAction* SavePicture;
    QAction* SaveData;

    // The experiment so far (a single run without changes), drawn in front
    // of the runs kept; outerWidth, ratio, colours, view and less motion are
    // those its last run was drawn in.
    void Offer(const Experiment& experiment, int outerWidth, double ratio,
               const PlotColours& colours = kDesignColours,
               PlotView view = PlotView::Concentrations, std::vector<KeptRun> kept = {},
               bool lessMotion = false);
    // The finished plot is shown afresh at another size, in other colours or
    // in another view.
    void Reframe(int outerWidth, double ratio, const PlotColours& colours,
                 PlotView view = PlotView::Concentrations);
    // The picture that is copied and saved.
    [[nodiscard]] QImage Picture() const;
    void Withdraw();
    // Puts the actions' texts in the language spoken now.
    void Retranslate();
    [[nodiscard]] bool Offered() const { return offered_; }

    // The file name suggested for a save, from the entered values and the
    // changes.
    [[nodiscard]] QString SuggestedName(const QString& suffix) const;
    // Asks where to save another CSV table of name and writes it there, in
    // the folder saves go to.
    void SaveTableAs(const QString& title, const QString& name, const QByteArray& table);

private:
    void CopyToClipboard();
    void SavePictureAs();
    void SaveDataAs();
    [[nodiscard]] QByteArray PictureAsPng() const;
    // The file the user chose, or an empty text when the dialog was cancelled.
    QString AskForFile(const QString& title, const QString& name, const QString& filter,
                       const QString& defaultFolder);
    // Writes the whole file or, failing, leaves none and shows why.
    void Write(const QString& file, const QByteArray& contents);

    QWidget* window_;
    Experiment experiment_;
    std::vector<KeptRun> kept_;
    int width_ = 0;
    double ratio_ = 1.0;
    PlotColours colours_ = kDesignColours;
    PlotView view_ = PlotView::Concentrations;
    bool lessMotion_ = false;
    bool offered_ = false;
    // The folder of the last save since the program started; before one,
    // the folder kept in the user's settings.
    QString lastFolder_;
};

} // namespace tavrolin
