# SPDX-License-Identifier: GPL-3.0-or-later
# WebAssembly with Debian's emscripten package: the Qt-free core, the
# companion (run under node) and the browser page. The working format is the
# software one: integers only, so the same bits as every other build.
# Emscripten's own toolchain file calls the processor x86 unless told, which
# would offer the x87 format.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The model reports arithmetic errors as C++ exceptions; emscripten leaves
# them off unless asked. (Native wasm exceptions do not mix with ASYNCIFY.)
string(APPEND CMAKE_CXX_FLAGS_INIT " -fexceptions")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -fexceptions")

# Emscripten's JavaScript tools need Debian's node modules (acorn), which a
# node from elsewhere does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

find_program(TAVROLIN_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVROLIN_NODE})
