// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/RunResults.h"
#include "graph/TShowGraph.h"
#include "sim/PlotPicture.h"
#include "sim/SimCommand.h"
#include "support/GraphParts.h"
#include "support/ModalWatcher.h"
#include "support/ScriptedRun.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// A graph window showing run to its end with the results it offers, and the
// companion's picture to hold them against.
namespace tavrolin::test {

// tavrolin-sim's standard output for these arguments, run in-process.
inline QByteArray Companion(std::vector<std::string> words) {
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = tavrolin::RunSimCommand(args, out, err, tavrolin::WritePlotPicture);
    if (status != 0 && status != 3) { // 3: the plot overflowed, the picture is partial
        qWarning("tavrolin-sim: %s", err.str().c_str());
    }
    return QByteArray::fromStdString(out.str());
}

// The companion's picture of a run for a window this wide, at this ratio,
// in these colours and this view.
inline QImage CompanionPicture(const std::vector<std::string>& values, int width, qreal ratio,
                               const std::string& colours = "design",
                               const std::string& view = "concentrations") {
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("companion.png"));
    std::vector<std::string> words = {"--png",     file.toStdString(),
                                      "--width",   std::to_string(width),
                                      "--scale",   QString::number(ratio).toStdString(),
                                      "--colours", colours,
                                      "--view",    view,
                                      "--"};
    words.insert(words.end(), values.begin(), values.end());
    Companion(words);
    return QImage(file);
}

struct DialogSeen {
    QString Title;
    QString Folder;
    QString Suggested;
};

// One showing of the graph window. Once the run has ended and its results
// are offered, AfterRun runs and then Close is clicked. Save dialogs are
// recorded and answered by Answer (by default: cancelled); message boxes are
// recorded by the watcher and closed with OK.
struct Showing {
    TShowGraph Window;
    tavrolin::test::Script Pump;
    tavrolin::test::ModalWatcher Watcher;
    QList<DialogSeen> Dialogs;
    std::function<void(QFileDialog&)> Answer = [](QFileDialog& dialog) { dialog.reject(); };
    std::function<void()> AfterRun = [] {};
    // A question before the window closes: recorded, then answered (by
    // default: Close).
    QStringList Questions;
    std::function<void(QMessageBox&)> Question = [](QMessageBox& box) {
        box.findChild<QAbstractButton*>(QStringLiteral("Close"))->click();
    };
    // Any other dialog the window opens: read, then closed.
    std::function<void(QDialog&)> OtherDialog = [](QDialog& dialog) { dialog.reject(); };
    bool RunEnded = false;

    void Run() {
        tavrolin::test::Install(Window, Pump);
        Watcher.Ready = [this](QWidget* modal) {
            return modal != &Window || (Results(Window)->Offered() && !RunEnded);
        };
        Watcher.Close = [this](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                Dialogs << DialogSeen{dialog->windowTitle(), dialog->directory().absolutePath(),
                                      QFileInfo(dialog->selectedFiles().value(0)).fileName()};
                Answer(*dialog);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                    ok->click();
                } else {
                    Questions << box->text();
                    Question(*box);
                }
            } else if (auto* other = qobject_cast<QDialog*>(modal)) {
                OtherDialog(*other);
            } else if (modal == &Window) {
                // On a timer of its own: inside the watcher's turn the watcher
                // could not see the dialogs that AfterRun opens.
                RunEnded = true;
                afterRunTimer_.start(0);
            }
        };
        afterRunTimer_.setSingleShot(true);
        QObject::connect(&afterRunTimer_, &QTimer::timeout, &Window, [this] {
            AfterRun();
            BitBtn1(Window)->click();
        });
        Window.ShowModal();
    }

    // Types this path into the save dialog and takes it, whatever the dialog
    // would think of it.
    void SaveTo(const QString& file) {
        Answer = [file](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            name->setText(file);
            static_cast<QDialog&>(dialog).done(QDialog::Accepted); // without its checks
        };
    }

    // Saves to this file by this shortcut once the run has ended.
    void SaveAfterTheRun(const QKeySequence& shortcut, const QString& file) {
        SaveTo(file);
        AfterRun = [this, shortcut] { Press(shortcut); };
        Run();
    }

    // A shortcut as the user types it, at the window once it is active again.
    void Press(const QKeySequence& shortcut) {
        Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window));
        const QKeyCombination combination = shortcut[0];
        QTest::keyClick(BitBtn1(Window), combination.key(), combination.keyboardModifiers());
    }

    [[nodiscard]] int OuterWidth() const { return Window.frameGeometry().width(); }

private:
    QTimer afterRunTimer_;
};

} // namespace tavrolin::test
