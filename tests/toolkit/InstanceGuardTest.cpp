// Two and three real copies of tavrolin1: the second copy of a user's program
// ends at once with exit code 0 and without touching the window system.
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <algorithm>
#include <unistd.h>

class InstanceGuardTest : public QObject {
    Q_OBJECT

private:
    // The marker is an abstract-namespace socket; /proc/net/unix lists it.
    static bool MarkerHeld() {
        QFile table(QStringLiteral("/proc/net/unix"));
        if (!table.open(QIODevice::ReadOnly)) {
            return false;
        }
        const QByteArray name = " @Start_Tavrolin-" + QByteArray::number(::getuid());
        const QList<QByteArray> lines = table.readAll().split('\n');
        return std::any_of(lines.begin(), lines.end(),
                           [&name](const QByteArray& line) { return line.endsWith(name); });
    }

    // A first copy runs on the offscreen platform; a copy that must end at
    // once gets no display at all, so reaching the window system would fail.
    static void Start(QProcess& process, bool withPlatform) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           withPlatform ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("TAVROLIN1_BINARY"), {});
        QVERIFY(process.waitForStarted());
    }

    static void Stop(QProcess& process) {
        process.kill();
        process.waitForFinished();
    }

    static constexpr int kGuard = 30000; // only a guard against hanging

private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariable("TAVROLIN1_BINARY").isEmpty());
        if (MarkerHeld()) {
            QSKIP("a copy of tavrolin1 is already running for this user");
        }
    }

    void secondCopyEndsSilentlyWithExitCodeZero() {
        QProcess first;
        Start(first, true);
        QTRY_VERIFY_WITH_TIMEOUT(MarkerHeld(), kGuard);

        QProcess second;
        Start(second, false);
        QVERIFY(second.waitForFinished(kGuard));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardError(), QByteArray());
        QCOMPARE(first.state(), QProcess::Running);

        Stop(first);
        QTRY_VERIFY_WITH_TIMEOUT(!MarkerHeld(), kGuard);

        QProcess third; // the marker went with the first copy
        Start(third, true);
        QTRY_VERIFY_WITH_TIMEOUT(MarkerHeld(), kGuard);
        QCOMPARE(third.state(), QProcess::Running);
        Stop(third);
    }

    void firstCopyWithoutADisplaySaysSoAndExitsOne() {
        QProcess alone;
        Start(alone, false);
        QVERIFY(alone.waitForFinished(kGuard));
        QCOMPARE(alone.exitStatus(), QProcess::NormalExit);
        QCOMPARE(alone.exitCode(), 1);
        const QByteArray said = alone.readAllStandardError();
        QCOMPARE(said.count('\n'), 1);
        QVERIFY(said.contains("DISPLAY is not set"));
        QVERIFY(said.contains("tavrolin-sim"));
        QTRY_VERIFY_WITH_TIMEOUT(!MarkerHeld(), kGuard);
    }

    void twoCopiesStartedTogetherLeaveOneRunning() {
        QProcess one;
        QProcess other;
        Start(one, true);
        Start(other, true);
        QTRY_VERIFY_WITH_TIMEOUT(
            one.state() == QProcess::NotRunning || other.state() == QProcess::NotRunning, kGuard);
        QProcess& ended = one.state() == QProcess::NotRunning ? one : other;
        QProcess& running = &ended == &one ? other : one;
        QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(MarkerHeld(), kGuard);
        QCOMPARE(running.state(), QProcess::Running);
        Stop(running);
    }
};

QTEST_GUILESS_MAIN(InstanceGuardTest)

#include "InstanceGuardTest.moc"
