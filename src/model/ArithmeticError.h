// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace tavrolin {

enum class ArithmeticErrorKind { Overflow, DivisionByZero, InvalidOperation };

// The three arithmetic errors of the working format. what() is the text shown
// to the user for the kind, without a trailing full stop.
class ArithmeticError : public std::runtime_error {
public:
    explicit ArithmeticError(ArithmeticErrorKind kind);

    [[nodiscard]] ArithmeticErrorKind Kind() const noexcept { return kind_; }

private:
    ArithmeticErrorKind kind_;
};

} // namespace tavrolin
