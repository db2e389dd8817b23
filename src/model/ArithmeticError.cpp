// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArithmeticError.h"

namespace tavrolin {
namespace {

const char* KindText(ArithmeticErrorKind kind) {
    switch (kind) {
    case ArithmeticErrorKind::Overflow:
        return "Floating point overflow";
    case ArithmeticErrorKind::DivisionByZero:
        return "Floating point division by zero";
    case ArithmeticErrorKind::InvalidOperation:
        break;
    }
    return "Invalid floating point operation";
}

} // namespace

ArithmeticError::ArithmeticError(ArithmeticErrorKind kind)
    : std::runtime_error(KindText(kind)), kind_(kind) {}

} // namespace tavrolin
