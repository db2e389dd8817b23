// SPDX-License-Identifier: GPL-3.0-or-later
#include "EscapedText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tavrolin {
namespace {

// Control characters in UTF-8 text are turned into visible backslash escapes, and other bytes are
// copied as they are. WithControlsEscaped walks the bytes once, using a short name such as \n
// where kNamed has one and AppendHex otherwise. AppendHex writes two digits even for small values,
// so 0x01 gives \x01.
void AppendHex(std::string& out, unsigned char byte) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    out += "\\x";
    out += kDigits[byte >> 4U];
    out += kDigits[byte & 0x0fU];
}

} // namespace

// The result can be up to four times as long as the text, since one byte may become four
// characters; reserve is just a first guess.
std::string WithControlsEscaped(std::string_view text) {
    constexpr std::array<std::pair<char, char>, 7> kNamed = {{{'\a', 'a'},
                                                              {'\b', 'b'},
                                                              {'\t', 't'},
                                                              {'\n', 'n'},
                                                              {'\v', 'v'},
                                                              {'\f', 'f'},
                                                              {'\r', 'r'}}};
    constexpr unsigned char kDelete = 0x7f;
    constexpr unsigned char kC1Lead = 0xc2; // U+0080 to U+009F are C2 80 to C2 9F
    constexpr unsigned char kC1Last = 0x9f;
    constexpr unsigned char kC1First = 0x80;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because where char is signed the bytes from 0x80 up would be negative and pass
        // the test for below 0x20.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == kDelete) {
            const auto* named = std::find_if(kNamed.begin(), kNamed.end(), [&](const auto& pair) {
                return pair.first == text[i];
            });
            if (named != kNamed.end()) {
                out += '\\';
                out += named->second;
            } else {
                AppendHex(out, byte);
            }
        } else if (byte == kC1Lead && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= kC1First &&
                   static_cast<unsigned char>(text[i + 1]) <= kC1Last) {
            // Both bytes are escaped and the index moves past the second: C2 85 becomes \xc2\x85.
            // C2 A9, a printable character, is copied, as is a C2 that ends the text.
            AppendHex(out, byte);
            AppendHex(out, static_cast<unsigned char>(text[++i]));
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace tavrolin
