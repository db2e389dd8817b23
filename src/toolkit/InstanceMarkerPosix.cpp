// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceMarker.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tavrolin {
namespace {

// Names in the abstract namespace tried in turn when another user holds the
// earlier ones; past the last the program runs unguarded.
constexpr int kAbstractNames = 8;
// A copy binds its name and then listens; a probe that comes in between is
// refused, so a refusal is retried for this long before the name counts as
// someone else's.
constexpr int kProbeTries = 50;
constexpr std::chrono::milliseconds kProbePause{4};

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int Get() const { return fd_; }
    // Kept open until the process ends: the system then frees the marker.
    void Keep() { fd_ = -1; }

private:
    int fd_;
};

// $XDG_RUNTIME_DIR when it is a folder of this user's that nobody else may
// enter: a marker there cannot be taken or touched by another user.
std::optional<std::string> PrivateRuntimeFolder() {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (folder == nullptr || folder[0] != '/') {
        return std::nullopt;
    }
    struct stat status {};
    if (::stat(folder, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid() ||
        (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return std::nullopt;
    }
    return std::string(folder);
}

// A lock on a file in the private folder: taking it is atomic, and the
// system drops it when the holder ends, also when it is killed. The file
// itself stays; only the lock is the marker. Only a regular file of this
// user's counts: a symlink, folder or pipe put there proves nothing.
InstanceMarkResult LockInFolder(const std::string& folder, const std::string& name) {
    const std::string path = folder + '/' + name + ".lock";
    Descriptor file(
        ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::getuid()) {
        return InstanceMarkResult::Unavailable;
    }
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) == 0) {
        file.Keep();
        return InstanceMarkResult::Created;
    }
    return errno == EWOULDBLOCK ? InstanceMarkResult::AlreadyExists
                                : InstanceMarkResult::Unavailable;
}

struct AbstractAddress {
    sockaddr_un Address{};
    socklen_t Length = 0;
};

std::optional<AbstractAddress> MakeAbstractAddress(const std::string& name) {
    AbstractAddress result;
    result.Address.sun_family = AF_UNIX;
    if (name.size() + 1 > sizeof result.Address.sun_path) {
        return std::nullopt;
    }
    // sun_path[0] stays 0: that selects the abstract namespace.
    std::memcpy(result.Address.sun_path + 1, name.data(), name.size());
    result.Length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return result;
}

const sockaddr* AsSockaddr(const AbstractAddress& address) {
    return reinterpret_cast<const sockaddr*>(&address.Address);
}

// The user id of the process listening on the name, as the kernel recorded
// it; nothing when nobody answers (someone else's socket that never listens).
std::optional<uid_t> Holder(const AbstractAddress& address) {
    for (int attempt = 0; attempt < kProbeTries; ++attempt) {
        // Non-blocking: a full backlog must not hang the start.
        const Descriptor probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (probe.Get() < 0) {
            return std::nullopt;
        }
        if (::connect(probe.Get(), AsSockaddr(address), address.Length) == 0) {
            ucred credentials{};
            socklen_t size = sizeof credentials;
            if (::getsockopt(probe.Get(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0) {
                return credentials.uid;
            }
            return std::nullopt;
        }
        if (errno != ECONNREFUSED && errno != EAGAIN) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kProbePause);
    }
    return std::nullopt;
}

// Binds one abstract name. The kernel makes the name atomically and removes
// it when the last descriptor closes, also when the process is killed. The
// namespace is shared by every user and carries no permissions, so a name
// found taken is this user's copy only if its holder says so.
std::optional<InstanceMarkResult> BindAbstract(const std::string& name) {
    const auto address = MakeAbstractAddress(name);
    if (!address) {
        return InstanceMarkResult::Unavailable;
    }
    Descriptor marker(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (marker.Get() < 0) {
        return InstanceMarkResult::Unavailable;
    }
    if (::bind(marker.Get(), AsSockaddr(*address), address->Length) == 0) {
        // Listening lets a later copy ask who holds the name; it is never
        // accepted from.
        ::listen(marker.Get(), SOMAXCONN);
        marker.Keep();
        return InstanceMarkResult::Created;
    }
    if (errno != EADDRINUSE) {
        return InstanceMarkResult::Unavailable;
    }
    if (Holder(*address) == ::getuid()) {
        return InstanceMarkResult::AlreadyExists;
    }
    return std::nullopt; // another user's: try the next name
}

// A name in the abstract namespace, the first of this user's that is free or
// held by this user's copy.
InstanceMarkResult MarkAbstract(const std::string& scoped) {
    for (int index = 0; index < kAbstractNames; ++index) {
        const std::string candidate = index == 0 ? scoped : scoped + '.' + std::to_string(index);
        if (const auto result = BindAbstract(candidate)) {
            return *result;
        }
    }
    return InstanceMarkResult::Unavailable;
}

} // namespace

// The graphical session a copy shows itself in, read from its environment
// before anything touches the window system: the X display without its
// screen (":0" for ":0.0") and the Wayland display, each as far as set;
// empty for neither. Copies in one session share it; a copy on another
// seat, in a remote session or on a test's own X server does not.
std::string SessionKey() {
    std::string key;
    if (const char* display = std::getenv("DISPLAY"); display != nullptr && display[0] != '\0') {
        std::string x(display);
        const std::size_t colon = x.rfind(':');
        if (const std::size_t dot = x.find('.', colon == std::string::npos ? 0 : colon);
            colon != std::string::npos && dot != std::string::npos) {
            x.resize(dot);
        }
        key += "-x" + x;
    }
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY");
        wayland != nullptr && wayland[0] != '\0') {
        key += "-w" + std::string(wayland);
    }
    // A name in the abstract namespace and a file name: plain characters,
    // short enough for both.
    constexpr std::size_t kLongestKey = 48;
    key.resize(std::min(key.size(), kLongestKey));
    for (char& c : key) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != ':' && c != '.' && c != '-') {
            c = '_';
        }
    }
    return key;
}

// Every copy marks the abstract name, whatever its environment says, so a
// copy started with a runtime folder and one started without (su, ssh) meet
// there. The lock in a private runtime folder is taken as well: it reaches
// copies in another network namespace (a sandbox) that share the folder.
InstanceMarkResult CreateInstanceMarker(const std::string& name) {
    const std::string scoped = name + '-' + std::to_string(::getuid()) + SessionKey();
    const InstanceMarkResult abstract = MarkAbstract(scoped);
    if (abstract == InstanceMarkResult::AlreadyExists) {
        return abstract;
    }
    const auto folder = PrivateRuntimeFolder();
    const InstanceMarkResult lock =
        folder ? LockInFolder(*folder, scoped) : InstanceMarkResult::Unavailable;
    return lock == InstanceMarkResult::Unavailable ? abstract : lock;
}

} // namespace tavrolin
