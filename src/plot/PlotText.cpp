// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotText.h"

namespace tavrolin {

std::string FormatFixed3(Working value, int width, std::string_view decimalSeparator) {
    return FormatFixed(value, 3, width, decimalSeparator);
}

std::string FormatFixed(Working value, int decimals, int width, std::string_view decimalSeparator) {
    std::string text = FormatWorkingFixed(value, decimals); // locale-independent, unlike printf
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    const auto length = static_cast<int>(text.size() - decimalSeparator.size() + 1);
    if (length < width) {
        text.insert(0, static_cast<std::size_t>(width - length), ' ');
    }
    return text;
}

} // namespace tavrolin
