// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a run's result from the graph window: picture and table are the
// companion's own, nothing is offered during a run, and a save that fails or
// is cancelled loses nothing.
#include "graph/RunResults.h"

#include "graph/TShowGraph.h"
#include "sim/PlotPicture.h"
#include "sim/SimCommand.h"
#include "support/GraphParts.h"
#include "support/ModalWatcher.h"
#include "support/QtTestMain.h"
#include "support/ScriptedRun.h"
#include "support/Showing.h"
#include "toolkit/QuietSession.h"
#include "toolkit/UserSettings.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocalServer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using tavrolin::TShowGraph;
using tavrolin::test::Companion;
using tavrolin::test::CompanionPicture;
using tavrolin::test::Enter;
using tavrolin::test::Image2;
using tavrolin::test::Label2;
using tavrolin::test::Showing;

namespace {

// Closes the next popup menu after recording its entries as "text\tshortcut".
class MenuWatch : public QObject {
public:
    // Entries of successive menus run together in this list, so a test reads it beside Menus,
    // which tells whether just one menu came up.
    QStringList Entries;
    int Menus = 0;

    // A zero timeout fires again and again while an event loop runs, nested loops included, so a
    // menu that blocks the code that opened it is still found, recorded and closed. The watch has
    // to exist before the menu opens. With no popup, or one that is not a menu, the cast gives
    // null and the turn does nothing.
    MenuWatch() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                ++Menus;
                for (const QAction* action : menu->actions()) {
                    // A separator has neither text nor shortcut and is recorded as a lone tab,
                    // which is how the expected lists spell it. The portable form keeps "Ctrl+S"
                    // the same whatever the platform or language.
                    Entries << action->text() + QLatin1Char('\t') +
                                   action->shortcut().toString(QKeySequence::PortableText);
                }
                // Closing ends the menu's own loop, if it runs one, and keeps the next timeout
                // from recording the same menu twice.
                menu->close();
            }
        });
        timer_.start(0);
    }

private:
    QTimer timer_;
};

// The position is in the target's own coordinates and is mapped to the screen for the menu.
// sendEvent delivers straight away, so the target has handled the event when this returns.
void RightClick(QWidget* target) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 200),
                            target->mapToGlobal(QPoint(300, 200)));
    QApplication::sendEvent(target, &event);
}

// The view, zoom and colour entries, which the menu holds during a run too.
const QStringList kViewEntries{QStringLiteral("View\t"),
                               QStringLiteral("Table and Description\u2026\tT"),
                               QStringLiteral("Runs\u2026\tR"),
                               QStringLiteral("Keep for Comparison\tK"),
                               QStringLiteral("Clear Comparison\t"),
                               QStringLiteral("Undo Last Change\tCtrl+Z"),
                               QStringLiteral("Zoom In\tCtrl++"),
                               QStringLiteral("Zoom Out\tCtrl+-"),
                               QStringLiteral("Actual Size\tCtrl+0"),
                               QStringLiteral("Fit to Screen\tCtrl+9"),
                               QStringLiteral("Projector Colours\tCtrl+Shift+H"),
                               QStringLiteral("Less Motion\tCtrl+Shift+M"),
                               QStringLiteral("Single-Key Shortcuts\t"),
                               QStringLiteral("&Steps\t"),
                               QStringLiteral("Language\t")};

const QKeySequence kCopy(Qt::CTRL | Qt::Key_C);
const QKeySequence kSavePicture(Qt::CTRL | Qt::Key_S);
const QKeySequence kSaveData(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

using Values = std::vector<std::string>;

// The values stay texts because the same strings go to the companion as its arguments; the numbers
// for the window are made from them here. They stand in the order H2, I2, HI, temperature: {"1",
// "1", "0", "350"} becomes Enter(1, 1, 0, 350). A text that is no number makes std::stold or
// std::stoi throw.
void EnterValues(const Values& values) {
    Enter(std::stold(values[0]), std::stold(values[1]), std::stold(values[2]),
          std::stoi(values[3]));
}

} // namespace

// The test table stores its cells by metatype, so addColumn and QFETCH need this declaration. It
// has to stand at global scope, outside the unnamed namespace, and ahead of the first use.
Q_DECLARE_METATYPE(Values)

class RunResultsTest : public QObject {
    Q_OBJECT

private slots:
    // The dialogs are expected to open in these two folders, so both are made to exist first.
    // mkpath also succeeds when a folder is already there.
    void initTestCase() {
        for (const auto location :
             {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation}) {
            QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(location)));
        }
    }

    // Each test starts as on a first start: no folder kept.
    void init() { QDir(QFileInfo(tavrolin::UserSettingsFile()).path()).removeRecursively(); }

    // Rows shared by the picture and the table test, whose own _data functions call this one. The
    // ending _data keeps Qt Test from running it as a test itself.
    void runs_data() {
        QTest::addColumn<Values>("values");
        QTest::newRow("complete run") << Values{"1", "1", "0", "350"};
        // The plot overflows at step 4; the model's own run fails at step 6.
        QTest::newRow("run ended by the overflow message") << Values{"1", "1", "0", "450"};
    }

    void savedPictureIsTheCompanionsPicture_data() { runs_data(); }

    // Run alone at QT_SCALE_FACTOR 2 as well (run_results_ratio_2).
    void savedPictureIsTheCompanionsPicture() {
        QFETCH(Values, values);
        EnterValues(values);
        const QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("saved.png"));
        Showing showing;
        showing.SaveAfterTheRun(kSavePicture, file);
        QVERIFY(showing.RunEnded);
        const QImage saved(file);
        // A missing or undecodable file loads as a null image, so this tells a save that did not
        // happen from a picture that differs.
        QVERIFY(!saved.isNull());
        const qreal ratio = showing.Window.devicePixelRatio();
        QCOMPARE(saved, CompanionPicture(values, showing.OuterWidth(), ratio));
        // The size is rounded up to whole pixels: at ratio 2 the height is 906, at 1.25 it is
        // 566.25 and becomes 567.
        QCOMPARE(saved.size(), QSize(qCeil(showing.OuterWidth() * ratio), qCeil(453 * ratio)));
    }

    void savedDataIsTheCompanionsTable_data() { runs_data(); }

    void savedDataIsTheCompanionsTable() {
        QFETCH(Values, values);
        EnterValues(values);
        const QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("saved.csv"));
        Showing showing;
        showing.SaveAfterTheRun(kSaveData, file);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The customary end-of-options mark goes first, then the values in the order they were
        // entered, as in "-- 1 1 0 350".
        Values words{"--"};
        words.insert(words.end(), values.begin(), values.end());
        // Compared as raw bytes, so line endings and encoding count as well as the numbers.
        QCOMPARE(saved.readAll(), Companion(words));
    }

    void copiedPictureIsTheCompanionsPicture() {
        Enter(1, 1, 0, 350);
        // With a text on the clipboard beforehand, a copy that does nothing leaves no image there,
        // and the comparison below fails instead of meeting a picture from an earlier test.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Showing showing;
        showing.AfterRun = [&] { showing.Press(kCopy); };
        showing.Run();
        QImage copied = QGuiApplication::clipboard()->image();
        copied.setDevicePixelRatio(1); // other programs get the pixels, as PNG
        QCOMPARE(copied, CompanionPicture({"1", "1", "0", "350"}, showing.OuterWidth(),
                                          showing.Window.devicePixelRatio()));
    }

    void nothingIsOfferedDuringARun() {
        Enter(1, 1, 0, 350);
        // This text is the witness: it is still there after the run if Ctrl+C did nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Showing showing;
        MenuWatch menus;
        // The pump passes the number of its call. Acting on the fifth puts the shortcuts and the
        // right-click early in the run, and the equality makes it happen once.
        showing.Pump.Step = [&](int call) {
            if (call == 5) {
                for (const QKeySequence& shortcut : {kCopy, kSavePicture, kSaveData}) {
                    showing.Press(shortcut);
                }
                RightClick(&showing.Window);
                QCoreApplication::processEvents(); // where a menu or dialog would come up
            }
        };
        showing.Run();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        // The menu itself does open during a run; it holds the view entries without the copy and
        // save entries or the separator that follows them.
        QCOMPARE(menus.Menus, 1);
        QCOMPARE(menus.Entries, kViewEntries);
        QVERIFY(showing.Dialogs.isEmpty());
        QCOMPARE(showing.Watcher.Seen.size(), 1); // the graph window itself
    }

    void menuAfterTheRunHoldsTheResultsThenTheView() {
        Enter(1, 1, 0, 350);
        Showing showing;
        MenuWatch menus;
        // The finished plot covers the window: a right-click lands on it.
        showing.AfterRun = [&] { RightClick(Image2(showing.Window)); };
        showing.Run();
        QCOMPARE(menus.Menus, 1);
        // The three result entries and a separator, recorded as a lone tab, come ahead of the same
        // view entries the menu has during a run.
        QCOMPARE(menus.Entries, (QStringList{QStringLiteral("Copy Picture\tCtrl+C"),
                                             QStringLiteral("Save Picture\u2026\tCtrl+S"),
                                             QStringLiteral("Save Data\u2026\tCtrl+Shift+S"),
                                             QStringLiteral("\t")} +
                                 kViewEntries));
    }

    void dialogsSuggestANameAndRememberTheFolder() {
        Enter(0.5, 0.25, 0, 300);
        const QTemporaryDir dir;
        Showing showing;
        // The first save has to succeed, since a folder is remembered from a successful save and
        // not from a cancelled one.
        showing.SaveTo(dir.filePath(QStringLiteral("first.png")));
        showing.AfterRun = [&] {
            showing.Press(kSavePicture);
            // The second dialog is there to be looked at, so it is rejected after its title, name
            // and folder are recorded. Changing the answer here relies on the first dialog being
            // finished when Press returns.
            showing.Answer = [](QFileDialog& dialog) { dialog.reject(); };
            showing.Press(kSaveData);
        };
        showing.Run();
        QCOMPARE(showing.Dialogs.size(), 2);
        QCOMPARE(showing.Dialogs[0].Title, QStringLiteral("Save Picture"));
        // The name is built from the entered values, 0.5, 0.25, 0 and 300, and differs between the
        // two dialogs in its suffix alone.
        QCOMPARE(showing.Dialogs[0].Suggested, QStringLiteral("H2 0.5 I2 0.25 HI 0 at 300 C.png"));
        QCOMPARE(showing.Dialogs[0].Folder,
                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        QCOMPARE(showing.Dialogs[1].Title, QStringLiteral("Save Data"));
        QCOMPARE(showing.Dialogs[1].Suggested, QStringLiteral("H2 0.5 I2 0.25 HI 0 at 300 C.csv"));
        // The picture's folder is offered for the data too: one remembered folder serves both
        // kinds of save and replaces the usual Documents folder.
        QCOMPARE(showing.Dialogs[1].Folder, QDir(dir.path()).absolutePath());
    }

    // With nothing remembered, data starts in Documents where a picture starts in Pictures. No
    // answer is set, so the dialog is cancelled after it has been recorded.
    void dataFolderIsDocumentsAtFirst() {
        Enter(1, 1, 0, 350);
        Showing showing;
        showing.AfterRun = [&] { showing.Press(kSaveData); };
        showing.Run();
        QCOMPARE(showing.Dialogs.size(), 1);
        QCOMPARE(showing.Dialogs[0].Folder,
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }

    void cancellingWritesNothing() {
        Enter(1, 1, 0, 350);
        Showing showing; // the dialogs are cancelled
        showing.AfterRun = [&] {
            showing.Press(kSavePicture);
            showing.Press(kSaveData);
        };
        showing.Run();
        QCOMPARE(showing.Dialogs.size(), 2);
        QCOMPARE(showing.Watcher.Seen.size(), 3); // the window and the two dialogs, no box
        // The picture and the data dialog start in different folders, so both are looked at. They
        // are not emptied between tests: a test that saves into either one would make this fail,
        // which is why the others save into temporary folders.
        for (const auto location :
             {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation}) {
            QVERIFY(QDir(QStandardPaths::writableLocation(location)).isEmpty());
        }
    }

    // The folder of a successful save is kept in the program's settings and
    // offered at the next start; a cancelled or failed save keeps nothing,
    // and nothing else is written to the user's configuration.
    void onlyASuccessfulSaveKeepsItsFolder() {
        Enter(1, 1, 0, 350);
        // The listing below needs this variable to be set, because QDir takes an empty path as the
        // current folder.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        // Declared outside the blocks so that the folder still exists when the last window is
        // asked to offer it.
        const QTemporaryDir dir;
        {
            // Each window lives in a block of its own and is gone before the configuration is
            // listed, so anything written on closing counts too.
            Showing cancelled; // the dialogs are cancelled
            cancelled.AfterRun = [&] { cancelled.Press(kSavePicture); };
            cancelled.Run();
        }
        {
            Showing failed;
            // The subfolder "missing" is never created, so the dialog is accepted but the write
            // fails.
            failed.SaveTo(dir.filePath(QStringLiteral("missing/plot.png")));
            failed.AfterRun = [&] { failed.Press(kSavePicture); };
            failed.Run();
        }
        // The folder is read afresh at each call, and hidden entries are included so that a dot
        // file cannot slip through. Qt's file dialog keeps settings of its own, which would be
        // listed here too if the session made in main did not put them elsewhere.
        const auto written = [&config] {
            return QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        };
        QCOMPARE(written(), QStringList());
        {
            Showing saved;
            saved.SaveAfterTheRun(kSaveData, dir.filePath(QStringLiteral("run.csv")));
        }
        QCOMPARE(written(), QStringList{QStringLiteral("tavrolin1")});
        QCOMPARE(QFileInfo(tavrolin::UserSettingsFile()).dir().entryList(QDir::Files),
                 QStringList{QStringLiteral("tavrolin1.conf")});
        // The folder was kept by saving data, and a picture dialog in a new window is what offers
        // it, so the value has passed through the settings file and not through a window's memory.
        Showing next; // as at the next start: a new window
        next.AfterRun = [&] { next.Press(kSavePicture); };
        next.Run();
        QCOMPARE(next.Dialogs.size(), 1);
        QCOMPARE(next.Dialogs[0].Folder, QDir(dir.path()).absolutePath());
    }

    // A settings file that is unreadable, nonsense or names no folder gives
    // the usual folder.
    void keptFolderThatIsNoFolderGivesTheUsualOne_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("nonsense") << QByteArray("\x00\xff[[[=\n\x01SaveFolder");
        QTest::newRow("a file, not a folder")
            << QByteArray("[General]\nSaveFolder=/etc/hostname\n");
        // QSettings keeps keys without a group under [General] in its INI files, so this sets the
        // plain key SaveFolder.
        QTest::newRow("a folder that is gone")
            << QByteArray("[General]\nSaveFolder=/nonexistent/folder\n");
        // An unquoted comma makes QSettings read a list, here /tmp and /var, so the value is not a
        // single path even where both folders exist.
        QTest::newRow("a list, not a text") << QByteArray("[General]\nSaveFolder=/tmp, /var\n");
    }

    void keptFolderThatIsNoFolderGivesTheUsualOne() {
        QFETCH(QByteArray, contents);
        Enter(1, 1, 0, 350);
        // init has removed the settings folder, and QFile creates a file but not the folder it
        // stands in.
        QVERIFY(QDir().mkpath(QFileInfo(tavrolin::UserSettingsFile()).path()));
        QFile settings(tavrolin::UserSettingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(contents);
        // Closing flushes the contents to disk, which has to happen before the window below reads
        // its settings.
        settings.close();
        Showing showing;
        showing.AfterRun = [&] { showing.Press(kSavePicture); };
        showing.Run();
        QCOMPARE(showing.Dialogs.size(), 1);
        QCOMPARE(showing.Dialogs[0].Folder,
                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    }

    // A name longer than the folder allows: Save stays available and says
    // why in the Error box, the dialog stays open, and nothing is written.
    void tooLongANameSaysWhy() {
        Enter(1, 1, 0, 350);
        const QTemporaryDir dir;
        // Common Linux file systems allow 255 bytes for a name, so 252 letters and the four of
        // ".png" are one too many.
        const QString name = QString(252, u'a') + QStringLiteral(".png"); // 256 bytes
        // Both flags are set inside callbacks and checked after the run, because a failing QVERIFY
        // in a lambda returns from the lambda and not from the test.
        bool saveAvailable = false;
        bool dialogStayed = false;
        // The timer is declared out here because it fires after the answer has returned.
        QTimer clicker;
        clicker.setSingleShot(true);
        Showing showing;
        showing.Answer = [&](QFileDialog& dialog) {
            dialog.setDirectory(dir.path());
            // This is the object name of the name field in Qt's own file dialog; a native dialog
            // has no such child.
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            QPushButton* save =
                buttons != nullptr ? buttons->button(QDialogButtonBox::Save) : nullptr;
            if (edit == nullptr || save == nullptr) {
                QFAIL("the dialog has no name field or Save button");
            }
            // The field already holds the suggested name, and the typed keys would be added to it.
            edit->clear();
            QTest::keyClicks(edit, name);
            saveAvailable = save->isEnabled();
            // Outside the watcher's turn, so that it sees the box.
            QObject::connect(&clicker, &QTimer::timeout, &dialog, [&dialog, save, &dialogStayed] {
                save->click();
                // Read between the click and the reject: before the click it would prove nothing,
                // and after the reject it would be false in any case.
                dialogStayed = dialog.isVisible();
                dialog.reject();
            });
            clicker.start(0);
        };
        showing.AfterRun = [&] { showing.Press(kSavePicture); };
        showing.Run();
        QVERIFY(saveAvailable);
        QVERIFY(dialogStayed);
        QCOMPARE(showing.Watcher.Seen.size(), 3); // the window, the dialog, the box
        const tavrolin::test::ModalSeen& box = showing.Watcher.Seen[2];
        QCOMPARE(box.Title, QStringLiteral("Error"));
        QCOMPARE(box.Text, QStringLiteral("\"%1\" could not be saved: File name too long.")
                               .arg(QDir(dir.path()).filePath(name)));
        // The folder stays empty, so no shortened name or temporary file was written in place of
        // the one refused.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void failedSaveShowsWhyAndLeavesNoFile_data() {
        // Under a fresh folder holding "folder", a pipe "pipe.png", a socket
        // "socket.png", a symlink to the pipe "link.png" and a device
        // "device.png". The dialog adds ".png" to a name without a suffix.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        // This row expects no particular reason: contains finds an empty text in any message, so
        // here the start of the message is what counts.
        QTest::newRow("a folder as the target") << QStringLiteral("folder") << QString();
        QTest::newRow("a folder that does not exist")
            << QStringLiteral("missing/plot.png") << QStringLiteral("No such file or directory");
        QTest::newRow("a pipe is not replaced")
            << QStringLiteral("pipe.png") << QStringLiteral("it is a pipe, not a file.");
        QTest::newRow("a socket is not replaced")
            << QStringLiteral("socket.png") << QStringLiteral("it is a socket, not a file.");
        // The reason names the pipe and not the link, so the target is judged after the link is
        // followed.
        QTest::newRow("a symlink to a pipe is not replaced")
            << QStringLiteral("link.png") << QStringLiteral("it is a pipe, not a file.");
        // The device is reached through a link to /dev/null, as making a device node takes
        // privileges a test run seldom has.
        QTest::newRow("a device is not replaced")
            << QStringLiteral("device.png") << QStringLiteral("it is a device, not a file.");
    }

    void failedSaveShowsWhyAndLeavesNoFile() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        Enter(1, 1, 0, 350);
        const QTemporaryDir dir;
        const QDir folder(dir.path());
        QVERIFY(folder.mkdir(QStringLiteral("folder")));
        const QString pipe = dir.filePath(QStringLiteral("pipe.png"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // The server removes its socket file when it is closed or destroyed, so it has to stay
        // alive until the entries are compared at the end.
        QLocalServer socket;
        QVERIFY(socket.listen(dir.filePath(QStringLiteral("socket.png"))));
        QVERIFY(QFile::link(pipe, dir.filePath(QStringLiteral("link.png"))));
        QVERIFY(
            QFile::link(QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("device.png"))));
        // Lists each name with two marks: f for a regular file and l for a symlink, or a dash.
        // Both look through links, so the start gives "folder--", "pipe.png--" and "link.png-l"; a
        // pipe replaced by a picture would turn into "pipe.pngf-". QDir::System is needed because
        // QDir leaves out pipes, sockets and devices without it.
        const auto entries = [&folder] {
            QStringList seen;
            for (const QFileInfo& entry : folder.entryInfoList(
                     QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
                seen << entry.fileName() + (entry.isFile() ? u'f' : u'-') +
                            (entry.isSymLink() ? u'l' : u'-');
            }
            return seen;
        };
        const QStringList before = entries();
        const QString file = dir.filePath(target);
        Showing showing;
        showing.SaveTo(file);
        bool windowKept = false;
        showing.AfterRun = [&] {
            showing.Press(kSavePicture);
            // Taken right after the failed save, while the run's window is still up; after Run has
            // returned it would say nothing about the failure.
            windowKept = showing.Window.isVisible() && Image2(showing.Window)->isVisible() &&
                         Label2(showing.Window)->isVisible();
        };
        showing.Run();
        QCOMPARE(showing.Watcher.Seen.size(), 3); // the window, the dialog, the box
        const tavrolin::test::ModalSeen& box = showing.Watcher.Seen[2];
        QCOMPARE(box.Title, QStringLiteral("Error"));
        QCOMPARE(box.Buttons, QStringList{QStringLiteral("OK")});
        QVERIFY2(
            box.Text.startsWith(
                QStringLiteral("\"%1\" could not be saved: ").arg(QDir::toNativeSeparators(file))),
            qPrintable(box.Text));
        QVERIFY2(box.Text.contains(reason), qPrintable(box.Text));
        QVERIFY(windowKept);
        // Nothing left behind or replaced: the same names, of the same kinds.
        QCOMPARE(entries(), before);
        // The listing above does not look inside "folder", so a file written into it would go
        // unnoticed without this.
        QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
    }
};

int main(int argc, char** argv) {
    // As the program runs: Qt's own settings kept in a folder of the session's.
    return tavrolin::test::RunQtTest<RunResultsTest>(argc, argv, [] {
        return std::make_shared<tavrolin::QuietSession>(tavrolin::RuntimeFallback::Temporary);
    });
}

#include "RunResultsTest.moc"
