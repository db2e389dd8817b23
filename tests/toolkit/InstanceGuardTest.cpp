// SPDX-License-Identifier: GPL-3.0-or-later
// Real copies of tavrolin1: the second copy of a user's program ends at once
// with exit code 0 and without touching the window system, whatever runtime
// folder the session has and whatever another user has bound.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kOtherUser = "tavrolin-other";

// Another user's process that binds this user's marker names in the abstract
// namespace first and holds them until the test ends.
class Squatter {
public:
    Squatter(uid_t uid, gid_t gid, bool listens) {
        std::array<int, 2> ready{};
        if (::pipe(ready.data()) != 0 || ::pipe(release_.data()) != 0) {
            return;
        }
        const std::string base = "Start_Tavrolin-" + std::to_string(::getuid());
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(release_[1]);
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
                ::_exit(1);
            }
            for (const std::string& name : {base, base + ".1"}) { // as squatted_ says
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                std::memcpy(address.sun_path + 1, name.data(), name.size());
                const auto length =
                    static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
                if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
                    (listens && ::listen(fd, 4) != 0)) {
                    ::_exit(1);
                }
            }
            const char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) {
                ::_exit(1);
            }
            char ignored = 0;
            while (::read(release_[0], &ignored, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release_[0]);
        char byte = 0;
        holds_ = child_ > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    Squatter(const Squatter&) = delete;
    Squatter& operator=(const Squatter&) = delete;
    ~Squatter() {
        ::close(release_[1]);
        if (child_ > 0) {
            ::waitpid(child_, nullptr, 0);
        }
    }
    [[nodiscard]] bool Holds() const { return holds_; }

private:
    std::array<int, 2> release_{-1, -1};
    pid_t child_ = -1;
    bool holds_ = false;
};

} // namespace

class InstanceGuardTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir runtimeParent_;
    QString runtimeFolder_; // empty: the session has none
    bool privateRuntime_ = false;
    QList<QByteArray> squatted_; // names the other user's process holds

    // A first copy runs on the offscreen platform; a copy that must end at
    // once gets no display at all, so reaching the window system would fail.
    // runtime is its XDG_RUNTIME_DIR (empty: none); wrapper, when given, is
    // the command that starts it; display, when given, its DISPLAY (which
    // the offscreen platform never opens).
    void Start(QProcess& process, bool withPlatform, const QString& runtime,
               const QStringList& wrapper = {}, const QString& display = {}) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (!display.isEmpty()) {
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (!runtime.isEmpty()) {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           withPlatform ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        process.setProcessEnvironment(environment);
        const QString binary = qEnvironmentVariable("TAVROLIN1_BINARY");
        if (wrapper.isEmpty()) {
            process.start(binary, {});
        } else {
            process.start(wrapper.constFirst(), wrapper.mid(1) << binary);
        }
        QVERIFY(process.waitForStarted());
    }

    void Start(QProcess& process, bool withPlatform) const {
        Start(process, withPlatform, runtimeFolder_);
    }

    static QByteArray MarkerName() { return "Start_Tavrolin-" + QByteArray::number(::getuid()); }

    // The marker is looked at, never probed with a copy: a probing copy would
    // hold the marker for a moment itself, and a copy starting then would end.
    // Every copy binds a name in the abstract namespace, which /proc/net/unix
    // lists, and which is ours only if the other user's process did not bind
    // it; in a private runtime folder it also holds a lock that /proc/locks
    // lists.
    [[nodiscard]] bool MarkerHeld() const {
        return AbstractHeld() && (!privateRuntime_ || LockHeld());
    }

    [[nodiscard]] bool MarkerGone() const { return !AbstractHeld() && !LockHeld(); }

    [[nodiscard]] QString LockPath() const {
        return runtimeFolder_ + u'/' + QString::fromLatin1(MarkerName()) + QStringLiteral(".lock");
    }

    [[nodiscard]] bool AbstractHeld() const {
        return std::ranges::any_of(ProcLines("/proc/net/unix"), [this](const QByteArray& line) {
            const QByteArray name = line.simplified().split(' ').constLast();
            return (name == '@' + MarkerName() || name.startsWith('@' + MarkerName() + '.')) &&
                   !squatted_.contains(name.mid(1));
        });
    }

    // Whether a lock is held on the file at path (followed, if a symlink).
    static bool LockedFile(const QString& path) {
        struct stat file {};
        if (::stat(QFile::encodeName(path).constData(), &file) != 0) {
            return false;
        }
        const QByteArray id = QByteArray::number(major(file.st_dev), 16).rightJustified(2, '0') +
                              ':' +
                              QByteArray::number(minor(file.st_dev), 16).rightJustified(2, '0') +
                              ':' + QByteArray::number(static_cast<qulonglong>(file.st_ino));
        return std::ranges::any_of(ProcLines("/proc/locks"), [&id](const QByteArray& line) {
            return line.contains(" FLOCK ") && line.simplified().split(' ').contains(id);
        });
    }

    [[nodiscard]] bool LockHeld() const {
        return !runtimeFolder_.isEmpty() && LockedFile(LockPath());
    }

    static QList<QByteArray> ProcLines(const char* path) {
        QFile table(QString::fromLatin1(path));
        return table.open(QIODevice::ReadOnly) ? table.readAll().split('\n') : QList<QByteArray>();
    }

    static void Stop(QProcess& process) {
        process.kill();
        process.waitForFinished();
    }

    // Two copies started together: one ends with 0, the other keeps running.
    void TwoCopiesLeaveOne() const {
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
        QTRY_VERIFY_WITH_TIMEOUT(MarkerGone(), kGuard);
    }

    static constexpr int kGuard = 30000; // only a guard against hanging

    // The second copy ended silently with 0 while the first runs on; then
    // the first is stopped and its marker goes.
    void SecondEndedFirstRuns(QProcess& first, QProcess& second) const {
        QVERIFY(second.waitForFinished(kGuard));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardError(), QByteArray());
        QCOMPARE(first.state(), QProcess::Running);
        Stop(first);
        QTRY_VERIFY_WITH_TIMEOUT(MarkerGone(), kGuard);
    }

    // A second user, made when missing; nothing when it cannot be made.
    static const passwd* OtherUser() {
        if (::getpwnam(kOtherUser) == nullptr) {
            QProcess useradd;
            useradd.start(QStringLiteral("useradd"),
                          {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                           QString::fromLatin1(kOtherUser)});
            if (!useradd.waitForFinished(kGuard) || useradd.exitCode() != 0) {
                return nullptr;
            }
        }
        return ::getpwnam(kOtherUser);
    }

private slots:
    void initTestCase_data() {
        using Permission = QFileDevice::Permission;
        const QFileDevice::Permissions owner =
            Permission::ReadOwner | Permission::WriteOwner | Permission::ExeOwner;
        const QFileDevice::Permissions others = Permission::ReadGroup | Permission::ExeGroup |
                                                Permission::ReadOther | Permission::ExeOther;
        QTest::addColumn<QFileDevice::Permissions>("runtime"); // none: no runtime folder
        QTest::newRow("no runtime folder") << QFileDevice::Permissions();
        QTest::newRow("private runtime folder") << owner;
        QTest::newRow("runtime folder others may enter") << (owner | others);
    }

    void initTestCase() {
        QVERIFY(!qEnvironmentVariable("TAVROLIN1_BINARY").isEmpty());
        QVERIFY(runtimeParent_.isValid());
    }

    void init() {
        QFETCH_GLOBAL(QFileDevice::Permissions, runtime);
        runtimeFolder_.clear();
        privateRuntime_ = runtime != QFileDevice::Permissions() &&
                          (runtime & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) ==
                              QFileDevice::Permissions();
        squatted_.clear();
        if (runtime != QFileDevice::Permissions()) {
            runtimeFolder_ = runtimeParent_.filePath(QString::number(runtime.toInt(), 16));
            QVERIFY(QDir().mkpath(runtimeFolder_));
            QVERIFY(QFile::setPermissions(runtimeFolder_, runtime));
        }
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
        SecondEndedFirstRuns(first, second);
        // Not a word about the runtime folder, whatever its mode.
        QVERIFY2(!first.readAllStandardError().contains("runtime"), "a warning on the folder");

        QProcess third; // the marker went with the first copy
        Start(third, true);
        QTRY_VERIFY_WITH_TIMEOUT(MarkerHeld(), kGuard);
        QCOMPARE(third.state(), QProcess::Running);
        Stop(third);
    }

    // The guard keeps one copy to a graphical session: a copy on another
    // display (another seat, a remote session, a test's own X server) runs
    // beside the first; one on the same display, another screen of it, ends.
    void copiesOnTwoDisplaysBothRunOneOnTheSameEnds() {
        const auto held = [](const QByteArray& display) {
            return std::ranges::any_of(ProcLines("/proc/net/unix"),
                                       [&display](const QByteArray& line) {
                                           return line.simplified().split(' ').constLast() ==
                                                  '@' + MarkerName() + "-x" + display;
                                       });
        };
        QProcess first;
        Start(first, true, runtimeFolder_, {}, QStringLiteral(":71"));
        QTRY_VERIFY_WITH_TIMEOUT(held(":71"), kGuard);
        QProcess elsewhere;
        Start(elsewhere, true, runtimeFolder_, {}, QStringLiteral(":72"));
        QTRY_VERIFY_WITH_TIMEOUT(held(":72"), kGuard);
        QCOMPARE(elsewhere.state(), QProcess::Running);
        QProcess same; // xcb on a display nobody serves: it must not get that far
        Start(same, false, runtimeFolder_, {}, QStringLiteral(":71.1"));
        SecondEndedFirstRuns(first, same);
        QCOMPARE(elsewhere.state(), QProcess::Running);
        Stop(elsewhere);
        QTRY_VERIFY_WITH_TIMEOUT(!held(":72"), kGuard);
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
        QVERIFY(MarkerGone());
    }

    void twoCopiesStartedTogetherLeaveOneRunning() { TwoCopiesLeaveOne(); }

    // One copy started with the session's runtime folder and one without it
    // (as su or ssh start them) are still two copies of one user's program.
    void copiesInMixedEnvironmentsLeaveOne_data() {
        QTest::addColumn<bool>("firstHasTheFolder");
        QTest::newRow("the first with the runtime folder") << true;
        QTest::newRow("the first without it") << false;
    }

    void copiesInMixedEnvironmentsLeaveOne() {
        QFETCH(bool, firstHasTheFolder);
        if (!privateRuntime_) {
            QSKIP("needs a private runtime folder to mix with none");
        }
        QProcess first;
        Start(first, true, firstHasTheFolder ? runtimeFolder_ : QString());
        QTRY_VERIFY_WITH_TIMEOUT(AbstractHeld(), kGuard);
        QTRY_VERIFY_WITH_TIMEOUT(LockHeld() == firstHasTheFolder, kGuard);
        QProcess second;
        Start(second, false, firstHasTheFolder ? QString() : runtimeFolder_);
        SecondEndedFirstRuns(first, second);
    }

    // Something already at the lock's path that is no file of this user's
    // is not locked or trusted: the copies are guarded all the same, and
    // what a symlink points to is left alone.
    void lockPathThatIsNoFileOfOursIsPassedOver_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a symlink to a file") << QStringLiteral("symlink");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a pipe") << QStringLiteral("pipe");
        QTest::newRow("another user's file") << QStringLiteral("other");
    }

    void lockPathThatIsNoFileOfOursIsPassedOver() {
        QFETCH(QString, kind);
        if (!privateRuntime_) {
            QSKIP("the lock is taken only in a private runtime folder");
        }
        const QString lock = LockPath();
        QFile::remove(lock); // the file earlier copies left; only their locks went
        const QString elsewhere = runtimeParent_.filePath(QStringLiteral("elsewhere"));
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::WriteOnly));
        QCOMPARE(target.write("kept"), 4);
        target.close();
        if (kind == QStringLiteral("symlink")) {
            QVERIFY(QFile::link(elsewhere, lock));
        } else if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir().mkdir(lock));
        } else if (kind == QStringLiteral("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        } else {
            const passwd* other = ::getuid() == 0 ? OtherUser() : nullptr;
            if (other == nullptr) {
                QSKIP("needs root and a second user");
            }
            QVERIFY(QFile::copy(elsewhere, lock));
            QCOMPARE(::chown(QFile::encodeName(lock).constData(), other->pw_uid, other->pw_gid), 0);
        }
        QProcess first;
        Start(first, true);
        QTRY_VERIFY_WITH_TIMEOUT(AbstractHeld(), kGuard);
        QProcess second;
        Start(second, false);
        QVERIFY(!LockedFile(elsewhere) && !LockHeld());
        SecondEndedFirstRuns(first, second);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("kept"));
        QVERIFY(QFileInfo(lock).isSymLink() == (kind == QStringLiteral("symlink")));
        QVERIFY(QDir().rmdir(lock) || QFile::remove(lock)); // a symlink goes, not its target
        QVERIFY(QFile::remove(elsewhere));
    }

    // A copy in a network namespace of its own (a sandbox) does not see the
    // abstract name, and meets the lock in the shared runtime folder.
    void copyInAnotherNetworkNamespaceMeetsTheLock() {
        if (!privateRuntime_) {
            QSKIP("the lock is taken only in a private runtime folder");
        }
        QProcess probe;
        probe.start(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("true")});
        if (!probe.waitForFinished(kGuard) || probe.exitCode() != 0) {
            QSKIP("cannot make a network namespace here");
        }
        QProcess first;
        Start(first, true);
        QTRY_VERIFY_WITH_TIMEOUT(MarkerHeld(), kGuard);
        QProcess second;
        Start(second, false, runtimeFolder_, {QStringLiteral("unshare"), QStringLiteral("--net")});
        SecondEndedFirstRuns(first, second);
    }

    void anotherUsersNamesDoNotStopThisUsersCopy_data() {
        QTest::addColumn<bool>("listens");
        QTest::newRow("the other user listens") << true;
        QTest::newRow("the other user only binds") << false;
    }

    void anotherUsersNamesDoNotStopThisUsersCopy() {
        QFETCH(bool, listens);
        const passwd* other = ::getuid() == 0 ? OtherUser() : nullptr;
        if (other == nullptr) {
            QSKIP("needs root and a second user");
        }
        const Squatter squatter(other->pw_uid, other->pw_gid, listens);
        QVERIFY(squatter.Holds());
        squatted_ = {MarkerName(), MarkerName() + ".1"};

        // The other user's names are not a copy of ours: a copy without a
        // display goes on to say so, where the old guard ended silently.
        QProcess alone;
        Start(alone, false);
        QVERIFY(alone.waitForFinished(kGuard));
        QCOMPARE(alone.exitCode(), 1);
        QProcess first;
        Start(first, true);
        QTRY_VERIFY_WITH_TIMEOUT(MarkerHeld(), kGuard);
        QCOMPARE(first.state(), QProcess::Running);
        Stop(first);
        QTRY_VERIFY_WITH_TIMEOUT(MarkerGone(), kGuard);

        TwoCopiesLeaveOne();
    }
};

QTEST_GUILESS_MAIN(InstanceGuardTest)

#include "InstanceGuardTest.moc"
