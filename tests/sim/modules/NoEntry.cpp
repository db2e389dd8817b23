// SPDX-License-Identifier: GPL-3.0-or-later
// Some other library under the picture module's name: no entry point.
extern "C" [[gnu::visibility("default")]] int another_library() {
    return 0;
}
