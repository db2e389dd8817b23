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
    void Start(QProcess& process, bool withPlatform) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (!runtimeFolder_.isEmpty()) {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder_);
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           withPlatform ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("TAVROLIN1_BINARY"), {});
        QVERIFY(process.waitForStarted());
    }

    static QByteArray MarkerName() { return "Start_Tavrolin-" + QByteArray::number(::getuid()); }

    // The marker is looked at, never probed with a copy: a probing copy would
    // hold the marker for a moment itself, and a copy starting then would end.
    // In a private runtime folder the marker is a lock that /proc/locks lists;
    // otherwise a name in the abstract namespace, which /proc/net/unix lists,
    // and which is ours only if the other user's process did not bind it.
    [[nodiscard]] bool MarkerHeld() const {
        if (privateRuntime_) {
            struct stat file {};
            const QByteArray path =
                QFile::encodeName(runtimeFolder_) + '/' + MarkerName() + ".lock";
            if (::stat(path.constData(), &file) != 0) {
                return false;
            }
            const QByteArray id =
                QByteArray::number(major(file.st_dev), 16).rightJustified(2, '0') + ':' +
                QByteArray::number(minor(file.st_dev), 16).rightJustified(2, '0') + ':' +
                QByteArray::number(static_cast<qulonglong>(file.st_ino));
            return std::ranges::any_of(ProcLines("/proc/locks"), [&id](const QByteArray& line) {
                return line.contains(" FLOCK ") && line.simplified().split(' ').contains(id);
            });
        }
        return std::ranges::any_of(ProcLines("/proc/net/unix"), [this](const QByteArray& line) {
            const QByteArray name = line.simplified().split(' ').constLast();
            return (name == '@' + MarkerName() || name.startsWith('@' + MarkerName() + '.')) &&
                   !squatted_.contains(name.mid(1));
        });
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
        QTRY_VERIFY_WITH_TIMEOUT(!MarkerHeld(), kGuard);
    }

    static constexpr int kGuard = 30000; // only a guard against hanging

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
        QVERIFY(!MarkerHeld());
    }

    void twoCopiesStartedTogetherLeaveOneRunning() { TwoCopiesLeaveOne(); }

    void anotherUsersNamesDoNotStopThisUsersCopy_data() {
        QTest::addColumn<bool>("listens");
        QTest::newRow("the other user listens") << true;
        QTest::newRow("the other user only binds") << false;
    }

    void anotherUsersNamesDoNotStopThisUsersCopy() {
        QFETCH(bool, listens);
        if (::getuid() != 0) {
            QSKIP("needs root to create a second user");
        }
        if (::getpwnam(kOtherUser) == nullptr) {
            QProcess useradd;
            useradd.start(QStringLiteral("useradd"),
                          {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                           QString::fromLatin1(kOtherUser)});
            if (!useradd.waitForFinished(kGuard) || useradd.exitCode() != 0) {
                QSKIP("cannot create a second user with useradd");
            }
        }
        const passwd* other = ::getpwnam(kOtherUser);
        QVERIFY(other != nullptr);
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
        QTRY_VERIFY_WITH_TIMEOUT(!MarkerHeld(), kGuard);

        TwoCopiesLeaveOne();
    }
};

QTEST_GUILESS_MAIN(InstanceGuardTest)

#include "InstanceGuardTest.moc"
