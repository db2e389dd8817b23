// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window zoomed and in projector colours, on a screen of its own
// size: the plot keeps its geometry in plot pixels and is drawn at zoom x
// the screen's ratio, a run keeps what it started with, and what it shows is
// the companion's picture for the same zoom and colours.
#include "plot/Zoom.h"

#include "graph/TShowGraph.h"
#include "support/GraphParts.h"
#include "support/QtTestMain.h"
#include "support/ScriptedRun.h"
#include "support/Showing.h"
#include "toolkit/UserSettings.h"
#include "toolkit/ViewActions.h"

#include <QAction>
#include <QDir>
#include <QPainter>
#include <QSettings>
#include <QtTest>

using tavrolin::ColourScheme;
using tavrolin::test::BitBtn1;
using tavrolin::test::CompanionPicture;
using tavrolin::test::Enter;
using tavrolin::test::Label2;
using tavrolin::test::Results;
using tavrolin::test::Showing;

namespace {

const std::vector<std::string> kValues = {"1", "1", "0", "350"};

void KeepSettings(const QString& zoom, const QString& colours) {
    QDir().mkpath(QFileInfo(tavrolin::UserSettingsFile()).path());
    QSettings settings(tavrolin::UserSettingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Zoom"), zoom);
    settings.setValue(QStringLiteral("Colours"), colours);
}

bool IsBlack(QRgb pixel) {
    return (pixel & 0xFFFFFFu) == 0;
}

// The finished plot as the copy holds it, in the picture's size, and the
// picture, both without the band of the final values: during a run the
// window shows those on labels of its own, not on the copy.
std::pair<QImage, QImage> PlotsWithoutFinalValues(const QImage& copy, QImage picture) {
    const qreal ratio = copy.devicePixelRatio();
    QImage shown = copy.copy(QRect(QPoint(), picture.size())).convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    picture = picture.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1);
    const QRect band(0, qFloor(30 * ratio), picture.width(), qCeil(20 * ratio));
    for (QImage* image : {&shown, &picture}) {
        QPainter(image).fillRect(band, Qt::black);
    }
    return {shown, picture};
}

// A picture's pixels alone, as a PNG file holds them.
QImage Plain(const QImage& picture) {
    QImage plain = picture.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    return plain;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QFile::remove(tavrolin::UserSettingsFile());
        Enter(1, 1, 0, 350);
    }

    // Run on a 1920 x 1080 screen (zoom_full_hd).
    void zoomTwoPutsTheTimeAxisAtDeviceRow800() {
        KeepSettings(QStringLiteral("200"), QStringLiteral("design"));
        Showing showing;
        showing.Run();
        QVERIFY(showing.RunEnded);
        const tavrolin::TShowGraph& window = showing.Window;
        QCOMPARE(window.ZoomPercent(), 200);
        QCOMPARE(window.size(), QSize(1920, 1080));
        const QImage& copy = window.CopySurface();
        QCOMPARE(copy.devicePixelRatio(), 2.0);
        QCOMPARE(copy.size(), QSize(1920, 1080)); // every device pixel, none stretched
        // The axis pen, 2 plot pixels wide about y = 400, covers device rows 798 to 801.
        for (const int x : {200, 1000, 1800}) {
            QVERIFY(IsBlack(copy.pixel(x, 798)));
            QVERIFY(IsBlack(copy.pixel(x, 801)));
            QVERIFY(!IsBlack(copy.pixel(x, 796)));
            QVERIFY(!IsBlack(copy.pixel(x, 803)));
        }
        // The plot is 960 plot pixels wide, its text drawn at full resolution:
        // the companion's picture at scale 2.
        const auto [shown, companion] =
            PlotsWithoutFinalValues(copy, CompanionPicture(kValues, 960, 2.0));
        QCOMPARE(companion.size(), QSize(1920, 906));
        QCOMPARE(shown, companion);
        QCOMPARE(Label2(window)->geometry().topLeft(), QPoint(1000, 60));
        QCOMPARE(BitBtn1(window)->geometry(), QRect(24, 850, 138, 50));
    }

    // Run on a 1920 x 1080 screen (zoom_full_hd).
    void fitFillsTheHeightWithTheCloseButtonAndTitles() {
        KeepSettings(QStringLiteral("fit"), QStringLiteral("design"));
        Showing showing;
        showing.Run();
        const tavrolin::TShowGraph& window = showing.Window;
        const int zoom = window.ZoomPercent();
        QCOMPARE(zoom, 1080 * 100 / tavrolin::kDesignHeight);
        // The design height fits; one percent more would not.
        QVERIFY(tavrolin::kDesignHeight * zoom / 100 <= window.height());
        QVERIFY(tavrolin::kDesignHeight * (zoom + 1) / 100 > window.height());
        QVERIFY(BitBtn1(window)->geometry().bottom() < window.height());
        // "Time (hours)" stands at plot y 430; its row of text ends inside.
        const QImage& copy = window.CopySurface();
        const int below = qCeil(446 * copy.devicePixelRatio());
        QVERIFY(below < copy.height());
        const auto [shown, companion] = PlotsWithoutFinalValues(
            copy, CompanionPicture(kValues, 1920 * 100 / zoom, zoom / 100.0));
        QCOMPARE(shown, companion);
    }

    // A zoom or colour key during a run changes nothing until it ends; then
    // the finished plot is drawn afresh, as the companion draws it.
    void keysDuringARunWaitForItsEnd() {
        Showing showing;
        bool checked = false;
        showing.Pump.Step = [&](int call) {
            if (call == 200) {
                tavrolin::ViewActions& keys = showing.Window.ViewKeys();
                keys.ZoomIn->trigger();
                keys.ZoomIn->trigger();
                keys.Projector->trigger();
                QCOMPARE(showing.Window.ZoomPercent(), 100);
                QCOMPARE(showing.Window.Colours(), tavrolin::kDesignColours);
                QCOMPARE(showing.Window.WindowSurface().devicePixelRatio(), 1.0);
                checked = true;
            }
        };
        showing.Run();
        QVERIFY(checked);
        const tavrolin::TShowGraph& window = showing.Window;
        QCOMPARE(window.ZoomPercent(), 150);
        QCOMPARE(window.Colours(), tavrolin::kProjectorColours);
        const QImage companion =
            Plain(CompanionPicture(kValues, 1920 * 100 / 150, 1.5, "projector"));
        QCOMPARE(Plain(Results(window)->Picture()), companion);
        const auto [shown, picture] = PlotsWithoutFinalValues(window.CopySurface(), companion);
        QCOMPARE(shown, picture);
        const QSettings kept(tavrolin::UserSettingsFile(), QSettings::IniFormat);
        QCOMPARE(kept.value(QStringLiteral("Zoom")).toString(), QStringLiteral("150"));
        QCOMPARE(kept.value(QStringLiteral("Colours")).toString(), QStringLiteral("projector"));
    }
};

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<ZoomTest>(argc, argv);
}

#include "ZoomTest.moc"
