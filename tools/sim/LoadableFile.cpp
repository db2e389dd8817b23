// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadableFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace tavrolin {
namespace {

// This process's ELF class: the only one the loader accepts.
constexpr bool kWide = sizeof(void*) == 8;
using Header = std::conditional_t<kWide, Elf64_Ehdr, Elf32_Ehdr>;
using Segment = std::conditional_t<kWide, Elf64_Phdr, Elf32_Phdr>;
constexpr unsigned char kClass = kWide ? ELFCLASS64 : ELFCLASS32;

// Reads count bytes at offset; false when the file ends first.
bool ReadAt(int descriptor, void* into, std::size_t count, off_t offset) {
    return ::pread(descriptor, into, count, offset) == static_cast<ssize_t>(count);
}

std::optional<std::string> LayoutReason(int descriptor, off_t size) {
    Header header{};
    if (!ReadAt(descriptor, &header, sizeof header, 0) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        return "it is not a shared library";
    }
    if (header.e_ident[EI_CLASS] != kClass || header.e_phentsize != sizeof(Segment)) {
        return "it is a shared library for another kind of processor";
    }
    std::vector<Segment> segments(header.e_phnum);
    if (!ReadAt(descriptor, segments.data(), segments.size() * sizeof(Segment),
                static_cast<off_t>(header.e_phoff))) {
        return "the file is cut short";
    }
    for (const Segment& segment : segments) {
        if (segment.p_type == PT_LOAD &&
            (segment.p_offset > static_cast<std::uint64_t>(size) ||
             segment.p_filesz > static_cast<std::uint64_t>(size) - segment.p_offset)) {
            return "the file is cut short";
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> UnloadableReason(const std::string& file) {
    // Opened without blocking, so that a pipe of this name cannot hang here
    // either; the checks are then of the file opened, not of the name.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return std::generic_category().message(errno);
    }
    struct stat status {};
    std::optional<std::string> reason;
    if (::fstat(descriptor, &status) != 0) {
        reason = std::generic_category().message(errno);
    } else if (!S_ISREG(status.st_mode)) {
        reason = "it is not a regular file";
    } else {
        reason = LayoutReason(descriptor, status.st_size);
    }
    ::close(descriptor);
    return reason;
}

} // namespace tavrolin
