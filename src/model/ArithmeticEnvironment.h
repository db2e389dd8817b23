// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrolin {

// Puts the calling thread's floating-point unit into the settings every model
// computation assumes: 64-bit significand precision, round to nearest (ties to
// even), every exception masked so that no error becomes a signal (the model
// tests divisors and ranges itself). Returns false when the settings could not
// be confirmed by reading them back. Call once at program start, before any
// real computation.
bool EstablishArithmeticEnvironment() noexcept;

} // namespace tavrolin
