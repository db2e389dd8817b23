#include "InstanceMarker.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavrolin {

// A socket bound in Linux's abstract namespace: the kernel makes the name
// atomically, refuses a second bind with EADDRINUSE, and removes the name when
// the last descriptor closes, also when the process is killed. That namespace
// is shared by every user, so the name carries the user id: otherwise one
// user could keep everyone else's copy from starting.
InstanceMarkResult CreateInstanceMarker(const std::string& name) {
    const std::string scoped = name + '-' + std::to_string(::getuid());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (scoped.size() + 1 > sizeof address.sun_path) {
        return InstanceMarkResult::Unavailable;
    }
    // sun_path[0] stays 0: that selects the abstract namespace.
    std::memcpy(address.sun_path + 1, scoped.data(), scoped.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + scoped.size());

    const int marker = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (marker < 0) {
        return InstanceMarkResult::Unavailable;
    }
    if (::bind(marker, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        return InstanceMarkResult::Created; // held open until the process ends
    }
    const int error = errno;
    ::close(marker);
    return error == EADDRINUSE ? InstanceMarkResult::AlreadyExists
                               : InstanceMarkResult::Unavailable;
}

} // namespace tavrolin
