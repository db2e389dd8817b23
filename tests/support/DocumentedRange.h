// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

namespace tavrolin::test {

// A manual page of docs/man as one line: a range may be broken across
// source lines.
inline std::string ManualPageText(const std::string& name) {
    std::ifstream file(std::string(TAVROLIN_SOURCE_DIR) + "/docs/man/" + name);
    std::string text;
    for (std::string line; std::getline(file, line);) {
        text += line + ' ';
    }
    return text;
}

struct Range {
    std::string Low;
    std::string High;
};

// The first "LOW to HIGH" after marker, whole numbers.
inline Range DocumentedRange(const std::string& text, const std::string& marker) {
    const std::size_t at = text.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    std::smatch match;
    const std::string rest = text.substr(at == std::string::npos ? 0 : at);
    const std::regex bounds(R"((\d+) to (\d+))");
    EXPECT_TRUE(std::regex_search(rest, match, bounds)) << marker;
    return {match[1], match[2]};
}

} // namespace tavrolin::test
