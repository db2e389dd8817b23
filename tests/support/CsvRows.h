// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace tavrolin::test {

// A text's lines, the header's too.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A table's rows after its header, each split into its comma-separated cells.
inline std::vector<std::vector<std::string>> CsvRows(const std::string& table) {
    std::istringstream lines(table);
    std::vector<std::vector<std::string>> rows;
    std::string row;
    std::getline(lines, row);
    while (std::getline(lines, row)) {
        std::vector<std::string>& cells = rows.emplace_back();
        std::istringstream line(row);
        for (std::string cell; std::getline(line, cell, ',');) {
            cells.push_back(cell);
        }
    }
    return rows;
}

} // namespace tavrolin::test
