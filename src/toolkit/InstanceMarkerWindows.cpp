// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceMarker.h"

#include <windows.h>

namespace tavrolin {

// A named semaphore in the session's namespace, initial count 0, maximum 1;
// nobody waits on it or releases it. The first copy keeps its handle open.
InstanceMarkResult CreateInstanceMarker(const std::string& name) {
    HANDLE semaphore = ::CreateSemaphoreA(nullptr, 0, 1, name.c_str());
    if (semaphore == nullptr) {
        return InstanceMarkResult::Unavailable;
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(semaphore);
        return InstanceMarkResult::AlreadyExists;
    }
    return InstanceMarkResult::Created;
}

} // namespace tavrolin
