// SPDX-License-Identifier: GPL-3.0-or-later
// The user's zoom, colours and motion: kept at every change and read back at the next
// start; a settings file that is missing, unreadable or nonsense gives the
// defaults, silently.
#include "toolkit/ViewSettings.h"

#include "support/QtTestMain.h"
#include "toolkit/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using tavrolin::ColourScheme;
using tavrolin::ViewSettings;
using tavrolin::ZoomChoice;

namespace {

// Writes settings files, or lets ViewSettings write its own, then constructs a new ViewSettings
// and compares what it reports. Each test begins without a settings folder, so nothing carries
// over between tests or data rows. Bad input goes through WriteSettings and then
// ReadsTheDefaultsSilently, which gathers Qt's messages in this list while the settings are read.
// The list is global because a Qt message handler is a plain function with no object to write to.
QStringList messages;

// The message type is ignored, so even a debug line counts as breaking the silence.
void Record(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    messages << text;
}

// The folder is made first because init() has removed it. The file closes on return, so the
// contents are on disk before a ViewSettings reads them.
void WriteSettings(const QByteArray& contents) {
    QDir().mkpath(QFileInfo(tavrolin::UserSettingsFile()).path());
    QFile file(tavrolin::UserSettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// The settings as read now are 100 % and the design's colours, and reading
// them said nothing.
void ReadsTheDefaultsSilently() {
    messages.clear();
    // Installed only around the construction, so the list holds what reading the settings said and
    // nothing from the comparisons after it.
    qInstallMessageHandler(Record);
    const ViewSettings view;
    qInstallMessageHandler(nullptr);
    QCOMPARE(view.Zoom(), ZoomChoice{});
    QCOMPARE(view.Scheme(), ColourScheme::Design);
    QVERIFY(!view.LessMotion());
    QCOMPARE(messages, QStringList());
}

} // namespace

class ViewSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init() {
        QDir(QFileInfo(tavrolin::UserSettingsFile()).path()).removeRecursively();
        messages.clear();
    }

    void choicesAreKeptForTheNextStart() {
        {
            // Each view lives in its own block and is gone before the next is made, so later
            // values can only have come from the file.
            ViewSettings view;
            QSignalSpy changed(&view, &ViewSettings::Changed);
            view.ZoomIn(100);
            // The argument is the percentage to step up from: 125 leads to the 150 read back in
            // the next block.
            view.ZoomIn(125);
            view.SetScheme(ColourScheme::Projector);
            view.SetLessMotion(true);
            // Two zoom steps, one scheme and one motion setting make four signals.
            QCOMPARE(changed.count(), 4);
            view.SetScheme(ColourScheme::Projector); // no change, no signal
            view.SetLessMotion(true);
            QCOMPARE(changed.count(), 4);
        }
        {
            ViewSettings view;
            QCOMPARE(view.Zoom(), (ZoomChoice{false, 150}));
            QCOMPARE(view.Scheme(), ColourScheme::Projector);
            QVERIFY(view.LessMotion());
            view.Fit();
            view.SetScheme(ColourScheme::Design);
        }
        {
            // A zoom kept later keeps the motion chosen before it.
            ViewSettings view;
            QVERIFY(view.LessMotion());
            view.SetLessMotion(false);
        }
        const ViewSettings view;
        QVERIFY(view.Zoom().Fit);
        QCOMPARE(view.Scheme(), ColourScheme::Design);
        QVERIFY(!view.LessMotion());
        // At 640 plot pixels across, a width of 1920 would allow 300 %, so the width is not what
        // holds this fit to 234.
        QCOMPARE(view.PercentFor(1061, 1920), 234);
    }

    void badSettingsGiveTheDefaults_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe[General\x01\n=\x80\x81", 14);
        QTest::newRow("not a number") << QByteArray("[General]\nZoom=big\nColours=bright\n");
        // 99 and 401 lie just outside the accepted range, which catches a bound that is off by
        // one.
        QTest::newRow("below 100 %") << QByteArray("[General]\nZoom=99\n");
        QTest::newRow("above 400 %") << QByteArray("[General]\nZoom=401\n");
        // Too large even for a 64-bit integer, so the conversion itself fails before any range
        // check.
        QTest::newRow("huge") << QByteArray("[General]\nZoom=99999999999999999999\n");
        QTest::newRow("a fraction") << QByteArray("[General]\nZoom=1.5\n");
        // QSettings turns an unquoted comma into a string list, so the value does not arrive as
        // one string, though its first entry would be valid alone.
        QTest::newRow("a list") << QByteArray(
            "[General]\nZoom=150, 200\nColours=projector, design\n");
        QTest::newRow("a variant")
            << QByteArray("[General]\nZoom=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x96)\n");
        // The words are matched by case: "projector" is accepted in aGoodFileIsRead, "Projector"
        // is not.
        QTest::newRow("capitals") << QByteArray(
            "[General]\nZoom=FIT\nColours=Projector\nMotion=LESS\n");
        QTest::newRow("another section") << QByteArray("[View]\nZoom=150\nColours=projector\n");
    }

    void badSettingsGiveTheDefaults() {
        QFETCH(QByteArray, contents);
        WriteSettings(contents);
        ReadsTheDefaultsSilently();
    }

    void anUnreadableFileGivesTheDefaults() {
        // These values are good ones, so getting the defaults shows that the file was not read.
        WriteSettings("[General]\nZoom=200\nColours=projector\n");
        QFile::setPermissions(tavrolin::UserSettingsFile(), QFileDevice::Permissions());
        QFile probe(tavrolin::UserSettingsFile());
        if (probe.open(QIODevice::ReadOnly)) {
            QSKIP("this user reads any file (root)");
        }
        ReadsTheDefaultsSilently();
    }

    void aGoodFileIsRead() {
        WriteSettings("[General]\nSaveFolder=/tmp\nZoom=175\nColours=projector\n");
        const ViewSettings view;
        // Zoom() gives the choice as stored. PercentFor then limits it to the screen: 1024 / 640
        // allows 160 %, less than the chosen 175.
        QCOMPARE(view.Zoom(), (ZoomChoice{false, 175}));
        QCOMPARE(view.Scheme(), ColourScheme::Projector);
        // The zoom keeps 640 plot pixels across a narrower screen.
        QCOMPARE(view.PercentFor(1005, 1024), 160);
    }
};

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<ViewSettingsTest>(argc, argv);
}

#include "ViewSettingsTest.moc"
