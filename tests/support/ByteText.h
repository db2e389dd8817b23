#pragma once

#include "model/SixByteReal.h"

#include <cstdio>
#include <string>

namespace tavrolin::test {

// Six stored bytes as 12 upper-case hex digits in storage order, the form the
// command-line tool prints.
inline std::string Hex(const SixByteReal& value) {
    std::string text;
    for (const auto byte : value.Bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        text += pair;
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

inline SixByteReal Stored(long double value) {
    SixByteReal stored;
    StoreSixByteReal(stored, value);
    return stored;
}

} // namespace tavrolin::test
