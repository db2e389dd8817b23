// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunResults.h"

#include "model/ArithmeticError.h"
#include "model/RunTable.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/FinishedPlot.h"
#include "toolkit/Language.h"
#include "toolkit/ModalRun.h"
#include "toolkit/SaveDialog.h"
#include "toolkit/UserSettings.h"
#include "toolkit/WholeFile.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWidget>

namespace tavrolin {
namespace {

// Holds what is needed to make an ended run's picture and table, and makes them when asked. Offer
// stores the experiment and its look before enabling the three actions; Reframe changes the look
// alone, and Withdraw disables the actions again. Saves take one path: AskForFile finds the name,
// Write puts the bytes there and remembers the folder for the next save.
QAction* MakeAction(QWidget* window, const QKeySequence& shortcut) {
    auto* action = new QAction(window);
    action->setShortcut(shortcut);
    action->setEnabled(false);
    window->addAction(action);
    return action;
}

// The home folder stands in where the platform names no such folder or the one it names does not
// exist.
QString StartingFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

} // namespace

// The actions are declared before window_ and so are made first: they must use the parameter
// window, as the member is not set yet.
RunResults::RunResults(QWidget* window)
    : QObject(window), CopyPicture(MakeAction(window, QKeySequence(Qt::CTRL | Qt::Key_C))),
      SavePicture(MakeAction(window, QKeySequence(Qt::CTRL | Qt::Key_S))),
      SaveData(MakeAction(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))),
      window_(window) {
    setObjectName(QStringLiteral("Results"));
    Retranslate();
    connect(CopyPicture, &QAction::triggered, this,
            [this] { RunGuarded([this] { CopyToClipboard(); }); });
    connect(SavePicture, &QAction::triggered, this,
            [this] { RunGuarded([this] { SavePictureAs(); }); });
    connect(SaveData, &QAction::triggered, this, [this] { RunGuarded([this] { SaveDataAs(); }); });
}

void RunResults::Offer(const Experiment& experiment, int outerWidth, double ratio,
                       const PlotColours& colours, PlotView view, std::vector<KeptRun> kept,
                       bool lessMotion) {
    experiment_ = experiment;
    kept_ = std::move(kept);
    lessMotion_ = lessMotion;
    Reframe(outerWidth, ratio, colours, view);
    offered_ = true;
    for (QAction* action : {CopyPicture, SavePicture, SaveData}) {
        action->setEnabled(true);
    }
}

// Leaves the experiment, the kept runs, less motion and the actions' state as they are.
void RunResults::Reframe(int outerWidth, double ratio, const PlotColours& colours, PlotView view) {
    width_ = outerWidth;
    ratio_ = ratio;
    colours_ = colours;
    view_ = view;
}

// Nothing is cached: words and separator are read at each call, so a copy after a change of
// language is in the new one. Needs an earlier Offer, as the width starts at 0.
QImage RunResults::Picture() const {
    return DrawFinishedPlot(experiment_, width_, ratio_, colours_, view_, TranslatedPlotWords(),
                            ShownDecimalSeparator(), kept_, lessMotion_)
        .Picture;
}

// The stored run stays; Offer replaces it.
void RunResults::Withdraw() {
    offered_ = false;
    for (QAction* action : {CopyPicture, SavePicture, SaveData}) {
        action->setEnabled(false);
    }
}

QString RunResults::SuggestedName(const QString& suffix) const {
    return QString::fromStdString(RunName(experiment_)) + u'.' + suffix;
}

void RunResults::Retranslate() {
    CopyPicture->setText(Tr("RunResults", "Copy Picture"));
    SavePicture->setText(Tr("RunResults", "Save Picture…"));
    SaveData->setText(Tr("RunResults", "Save Data…"));
}

void RunResults::CopyToClipboard() {
    QGuiApplication::clipboard()->setImage(Picture());
}

void RunResults::SavePictureAs() {
    const QString file = AskForFile(
        Tr("RunResults", "Save Picture"), SuggestedName(QStringLiteral("png")),
        Tr("RunResults", "PNG images (*.png)"), StartingFolder(QStandardPaths::PicturesLocation));
    // The picture is drawn once a file is chosen, so a cancelled dialog costs no drawing.
    if (!file.isEmpty()) {
        Write(file, PictureAsPng());
    }
}

void RunResults::SaveDataAs() {
    SaveTableAs(Tr("RunResults", "Save Data"), SuggestedName(QStringLiteral("csv")),
                QByteArray::fromStdString(RunTableText(experiment_, TableValues::Decimal)));
}

// Depends on neither the stored experiment nor offered_, so the log of runs can be saved through
// it too.
void RunResults::SaveTableAs(const QString& title, const QString& name, const QByteArray& table) {
    const QString file = AskForFile(title, name, Tr("RunResults", "CSV tables (*.csv)"),
                                    StartingFolder(QStandardPaths::DocumentsLocation));
    if (!file.isEmpty()) {
        Write(file, table);
    }
}

QByteArray RunResults::PictureAsPng() const {
    return PngBytes(Picture());
}

QString RunResults::AskForFile(const QString& title, const QString& name, const QString& filter,
                               const QString& defaultFolder) {
    SaveDialog dialog(window_, title);
    dialog.setNameFilter(filter);
    // The text after the last dot: Runs.csv gives csv.
    dialog.setDefaultSuffix(QFileInfo(name).suffix());
    // The last folder saved to in this session goes first, then the one in the settings, then the
    // caller's default.
    QString folder = lastFolder_.isEmpty() ? KeptSaveFolder() : lastFolder_;
    dialog.setDirectory(folder.isEmpty() ? defaultFolder : folder);
    dialog.selectFile(name);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void RunResults::Write(const QString& file, const QByteArray& contents) {
    // WriteWholeFile returns a reason when it fails. The folder is then not remembered, so the
    // next dialog opens where it would have before.
    if (const auto reason = WriteWholeFile(file, contents)) {
        ShowSaveError(window_, file, *reason);
        return;
    }
    // The folder without the file's name: /data/Runs.csv gives /data.
    lastFolder_ = QFileInfo(file).absolutePath();
    KeepSaveFolder(lastFolder_);
}

} // namespace tavrolin
