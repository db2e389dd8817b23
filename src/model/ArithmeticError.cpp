// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArithmeticError.h"

#include "Translatable.h"

namespace tavrolin {
namespace {

const char* KindText(ArithmeticErrorKind kind) {
    switch (kind) {
    case ArithmeticErrorKind::Overflow:
        return Translatable("Arithmetic", "Floating point overflow");
    case ArithmeticErrorKind::DivisionByZero:
        return Translatable("Arithmetic", "Floating point division by zero");
    case ArithmeticErrorKind::InvalidOperation:
        break;
    }
    return Translatable("Arithmetic", "Invalid floating point operation");
}

} // namespace

ArithmeticError::ArithmeticError(ArithmeticErrorKind kind)
    : std::runtime_error(KindText(kind)), kind_(kind) {}

} // namespace tavrolin
