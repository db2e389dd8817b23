#include "PlotText.h"

#include <array>
#include <charconv>

namespace tavrolin {

std::string FormatFixed3(long double value, int width, std::string_view decimalSeparator) {
    // to_chars is locale-independent, unlike printf.
    std::array<char, 64> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::fixed, 3);
    std::string text(digits.data(), result.ptr);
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
