// SPDX-License-Identifier: GPL-3.0-or-later
// What a Qt program is given before its application object, for each kind of
// session: a private runtime folder only where there is none, and "no bus"
// only where the session has none.
#include "toolkit/QuietSession.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class QuietSessionTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir scratch_;

private slots:
    static bool OwnerOnly(const QString& folder) {
        const QFileInfo info(folder);
        return info.isDir() &&
               (info.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadUser | QFile::WriteUser | QFile::ExeUser)) ==
                   QFileDevice::Permissions();
    }

    void initTestCase() {
        QVERIFY(scratch_.isValid());
        // The user's configuration, where nothing may appear.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch_.filePath(QStringLiteral("config"))));
        // Made folders go here, where the test can see them.
        qputenv("TMPDIR", QFile::encodeName(scratch_.path()));
    }

    void fillsInOnlyWhatIsMissing_data() {
        // The session's runtime folder: none, one only its user may enter, or
        // one others may enter too (which Qt would warn about and not use).
        QTest::addColumn<QString>("runtimeFolder");
        QTest::addColumn<bool>("busInRuntimeFolder");
        QTest::addColumn<QByteArray>("busAddress"); // empty: unset
        QTest::addColumn<QByteArray>("busDuring");

        QTest::newRow("neither") << "none" << false << QByteArray() << QByteArray("disabled:");
        QTest::newRow("runtime folder without a bus")
            << "private" << false << QByteArray() << QByteArray("disabled:");
        QTest::newRow("bus in the runtime folder")
            << "private" << true << QByteArray() << QByteArray();
        QTest::newRow("bus named") << "none" << false << QByteArray("unix:path=/run/bus")
                                   << QByteArray("unix:path=/run/bus");
        QTest::newRow("runtime folder others may enter")
            << "open" << false << QByteArray() << QByteArray("disabled:");
    }

    void fillsInOnlyWhatIsMissing() {
        QFETCH(QString, runtimeFolder);
        QFETCH(bool, busInRuntimeFolder);
        QFETCH(QByteArray, busAddress);
        QFETCH(QByteArray, busDuring);

        const QString runtime = scratch_.filePath(QString::fromLatin1(QTest::currentDataTag()));
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        const QFileDevice::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ReadUser |
                                                   QFile::WriteUser | QFile::ExeUser;
        if (runtimeFolder != QStringLiteral("none")) {
            QVERIFY(QDir().mkpath(runtime));
            QVERIFY(QFile::setPermissions(runtime,
                                          runtimeFolder == QStringLiteral("private")
                                              ? ownerOnly
                                              : ownerOnly | QFile::ReadOther | QFile::ExeOther));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        }
        if (busInRuntimeFolder) {
            QFile bus(runtime + QStringLiteral("/bus"));
            QVERIFY(bus.open(QIODevice::WriteOnly));
        }
        if (!busAddress.isEmpty()) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress);
        }

        QString made;
        {
            const tavrolin::QuietSession session(tavrolin::RuntimeFallback::Temporary);
            QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), busDuring);
            const QString during = qEnvironmentVariable("XDG_RUNTIME_DIR");
            if (runtimeFolder == QStringLiteral("private")) {
                QCOMPARE(during, runtime);
            } else {
                made = during;
                QVERIFY(made.startsWith(scratch_.path()) && made != runtime);
                QVERIFY(OwnerOnly(made));
            }
        }
        if (runtimeFolder == QStringLiteral("none")) {
            QVERIFY(!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
        } else {
            QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), runtime);
        }
        if (!made.isEmpty()) {
            QVERIFY(!QFileInfo::exists(made));
        }
    }

    // What Qt keeps of its own per user (the file dialog writes it even when
    // cancelled) stays in the session's folder and goes with it.
    void toolkitSettingsGoWithTheSession() {
        qunsetenv("XDG_RUNTIME_DIR");
        const QString config = scratch_.filePath(QStringLiteral("config"));
        {
            const tavrolin::QuietSession session(tavrolin::RuntimeFallback::Temporary);
            QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
            qt.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///tmp"));
            qt.sync();
            QCOMPARE(qt.status(), QSettings::NoError);
            QVERIFY(!qt.fileName().startsWith(config));
        }
        QVERIFY(!QFileInfo::exists(config));
        QCOMPARE(QDir(scratch_.path())
                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                     .filter(QStringLiteral("tavrolin-toolkit")),
                 QStringList());
    }

    // A long-running program may be killed: it uses one folder again and
    // again rather than leaving a new one each time.
    void keptFolderIsUsedAgain() {
        qunsetenv("XDG_RUNTIME_DIR");
        QString first;
        {
            const tavrolin::QuietSession session(tavrolin::RuntimeFallback::Kept);
            first = qEnvironmentVariable("XDG_RUNTIME_DIR");
        }
        QVERIFY(OwnerOnly(first));
        QVERIFY(!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
        const tavrolin::QuietSession again(tavrolin::RuntimeFallback::Kept);
        QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), first);
    }

    // A kept folder's name taken by something else (here a folder others may
    // enter) is not used: a fresh private folder is.
    void keptFolderNameTakenGivesAFreshFolder() {
        qunsetenv("XDG_RUNTIME_DIR");
        const QString open = scratch_.filePath(QStringLiteral("open"));
        QVERIFY(QDir().mkdir(open));
        QVERIFY(QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther));
        qputenv("TMPDIR", QFile::encodeName(open));
        QString kept;
        {
            const tavrolin::QuietSession session(tavrolin::RuntimeFallback::Kept);
            kept = qEnvironmentVariable("XDG_RUNTIME_DIR");
        }
        QVERIFY(OwnerOnly(kept));
        const QString keptName = QFileInfo(kept).fileName();
        QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther));
        {
            const tavrolin::QuietSession session(tavrolin::RuntimeFallback::Kept);
            const QString fresh = qEnvironmentVariable("XDG_RUNTIME_DIR");
            QVERIFY(fresh != kept);
            QVERIFY(OwnerOnly(fresh));
        }
        QCOMPARE(QDir(open).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{keptName});
        qputenv("TMPDIR", QFile::encodeName(scratch_.path()));
    }
};

QTEST_GUILESS_MAIN(QuietSessionTest)

#include "QuietSessionTest.moc"
