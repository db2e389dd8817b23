// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <streambuf>
#include <string>

namespace tavrolin {

// An output stream buffer over a C file that keeps the first write failure,
// so a full disk or a closed descriptor cannot pass for a complete table.
class CheckedOutput final : public std::streambuf {
public:
    // Takes over file's buffering; file must stay open until Close.
    explicit CheckedOutput(std::FILE* file);

    // Writes what is buffered and closes the file, once. Returns the system's
    // reason for the first failure, if any; closing counts only once
    // something was written.
    std::optional<std::string> Close();

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    bool Drain();
    bool WriteThrough(const char* text, std::size_t count);

    std::FILE* file_;
    int error_ = 0;
    bool wrote_ = false;
    std::array<char, 16384> buffer_{};
};

} // namespace tavrolin
