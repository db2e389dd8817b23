// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SixByteReal.h"
#include "support/WorkingValues.h"

#include <string>
#include <string_view>

namespace tavrolin::test {

// Six stored bytes as 12 upper-case hex digits in storage order, the form the
// command-line tool prints.
inline std::string Hex(const SixByteReal& value) {
    std::string text;
    for (const auto byte : value.Bytes) {
        static constexpr std::string_view kDigits = "0123456789ABCDEF";
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

inline SixByteReal FromHex(const std::string& hex) {
    SixByteReal value;
    for (std::size_t i = 0; i < value.Bytes.size(); ++i) {
        value.Bytes[i] = static_cast<std::uint8_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16));
    }
    return value;
}

template <typename Value> SixByteReal Stored(Value value) {
    SixByteReal stored;
    StoreSixByteReal(stored, ToWorking(value));
    return stored;
}

} // namespace tavrolin::test
