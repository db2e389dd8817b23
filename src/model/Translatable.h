// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrolin {

// Marks an English text that a front-end shows in the user's language. The
// catalogue tool collects every call by this name; a front-end looks the
// text up by its context and the English words, which this returns as they
// are, so the layers below the front-ends stay in English.
constexpr const char* Translatable(const char* /*context*/, const char* english) {
    return english;
}

} // namespace tavrolin
