// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckedOutput.h"

#include <cerrno>
#include <system_error>

namespace tavrolin {

// Characters collect in buffer_ and reach the C file when it fills, on a flush or in Close. Drain
// and large writes both go through WriteThrough, which stores the first error in error_ and
// refuses all writes after it. Close reports that error, so a caller may ignore earlier failures
// but must call Close.
CheckedOutput::CheckedOutput(std::FILE* file) : file_(file) {
    // One buffer is enough; stdio's would only hide when a write fails.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool CheckedOutput::WriteThrough(const char* text, std::size_t count) {
    if (error_ != 0) {
        return false;
    }
    wrote_ = wrote_ || count > 0;
    errno = 0;
    if (std::fwrite(text, 1, count, file_) != count) {
        // fwrite may fail without setting errno; EIO keeps error_ from staying 0.
        error_ = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

bool CheckedOutput::Drain() {
    const auto count = static_cast<std::size_t>(pptr() - pbase());
    // Resets pptr, so the count is taken first; the bytes themselves stay in buffer_ for the
    // write.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return WriteThrough(buffer_.data(), count);
}

CheckedOutput::int_type CheckedOutput::overflow(int_type ch) {
    if (!Drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

std::streamsize CheckedOutput::xsputn(const char* text, std::streamsize count) {
    if (count <= epptr() - pptr()) {
        traits_type::copy(pptr(), text, static_cast<std::size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    // Text too long for the remaining room goes straight to the file, after the buffered bytes to
    // keep the order.
    if (!Drain() || !WriteThrough(text, static_cast<std::size_t>(count))) {
        return 0;
    }
    return count;
}

int CheckedOutput::sync() {
    return Drain() ? 0 : -1;
}

std::optional<std::string> CheckedOutput::Close() {
    if (file_ == nullptr) {
        return std::nullopt;
    }
    Drain();
    errno = 0;
    if (std::fclose(file_) != 0 && wrote_ && error_ == 0) {
        error_ = errno != 0 ? errno : EIO;
    }
    file_ = nullptr;
    if (error_ == 0) {
        return std::nullopt;
    }
    return std::generic_category().message(error_);
}

} // namespace tavrolin
