// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorText.h"

namespace tavrolin {

std::string WithFullStop(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

} // namespace tavrolin
