# SPDX-License-Identifier: GPL-3.0-or-later
# Front door for a fresh Debian/Ubuntu machine: every target installs what is
# missing first. `make run` starts the program, `make test` runs every test.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
X87_BUILD ?= build-x87
AARCH64_BUILD ?= build-aarch64
WEB_BUILD ?= build-web
QEMU_AARCH64 ?= qemu-aarch64 -L /usr/aarch64-linux-gnu
FUZZ_SECONDS ?= 60
OPERATIONS_FUZZ_SECONDS ?= 30
CMAKE_FLAGS ?=

.PHONY: all deps build build-all run package package-test check sanitize fuzz formats aarch64 web \
    web-test test bench format clean

all: build

deps:
	scripts/install-deps.sh

# The programs, their manual pages and changelog; tests and benchmarks build
# when asked for.
build: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target programs

run: build
	$(BUILD)/src/startup/tavrolin1

# The Debian package (and its -dbgsym companion) in $(BUILD), from what
# `make build` builds.
package: build
	cd $(BUILD) && cpack -G DEB

# The package as the README makes it, from a fresh clone of HEAD, checked by
# lintian, its version against the programs', and its hardening.
package-test: deps
	tests/package/fresh_clone_test.sh $(CURDIR)

# The normal build with its tests and benchmarks.
build-all: deps
	cmake -S . -B $(BUILD) -G Ninja -DBUILD_TESTING=ON -DTAVROLIN_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)

# The quick loop: the normal build and its tests.
check: build-all
	ctest --test-dir $(BUILD) --output-on-failure

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVROLIN_SANITIZE=ON \
	    -DBUILD_TESTING=ON -DTAVROLIN_BENCH=OFF
	cmake --build $(SANITIZE_BUILD)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	    ctest --test-dir $(SANITIZE_BUILD) --output-on-failure

# libFuzzer on the entry reader for FUZZ_SECONDS, from the seed corpus (its
# readings checked against the C++ library's x87 ones), then on the software
# working format's operations against the x87 unit.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTAVROLIN_FUZZ=ON \
	    -DTAVROLIN_GUI=OFF -DBUILD_TESTING=ON -DTAVROLIN_BENCH=OFF -DTAVROLIN_SANITIZE=ON
	cmake --build $(FUZZ_BUILD) --target reader_fuzz operations_fuzz
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/tests/fuzz/reader_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $(FUZZ_BUILD)/corpus tests/fuzz/corpus
	$(FUZZ_BUILD)/tests/fuzz/operations_fuzz -max_total_time=$(OPERATIONS_FUZZ_SECONDS) \
	    -print_final_stats=1

# The same programs computing on the x87 unit, with their tests, against the
# normal build's integer arithmetic: the same bytes, messages and pictures.
formats: build-all
	cmake -S . -B $(X87_BUILD) -G Ninja -DTAVROLIN_WORKING_FORMAT=x87 -DBUILD_TESTING=ON \
	    -DTAVROLIN_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(X87_BUILD)
	ctest --test-dir $(X87_BUILD) --output-on-failure
	tests/formats/compare_formats.sh $(X87_BUILD)/tools/tavrolin-sim \
	    $(BUILD)/tools/tavrolin-sim pictures

# The Qt-free part cross-built for 64-bit ARM: its tests under qemu, and its
# companion against this machine's x87 one.
aarch64: formats
	cmake -S . -B $(AARCH64_BUILD) -G Ninja \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake \
	    -DTAVROLIN_GUI=OFF -DBUILD_TESTING=ON -DTAVROLIN_BENCH=OFF
	cmake --build $(AARCH64_BUILD)
	ctest --test-dir $(AARCH64_BUILD) --output-on-failure -E '^sim_cli$$'
	tests/formats/compare_formats.sh $(X87_BUILD)/tools/tavrolin-sim \
	    "$(QEMU_AARCH64) $(AARCH64_BUILD)/tools/tavrolin-sim"

# The browser edition: the model, the checks and the plot compiled to
# WebAssembly with Debian's emscripten, in one self-contained page; and the
# companion for node, for the comparison below.
web: deps
	cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm32-emscripten.cmake \
	    -DTAVROLIN_GUI=OFF -DTAVROLIN_BENCH=ON -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WEB_BUILD)
	@echo "The page, one file to open in any browser: $(WEB_BUILD)/tavrolin1.html"

# The wasm companion under node against the native one, byte for byte; then
# the page in Debian's chromium against the native programs.
web-test: web build-all
	tests/formats/compare_formats.sh $(BUILD)/tools/tavrolin-sim \
	    "node $(WEB_BUILD)/tools/tavrolin-sim.js"
	tests/web/run-browser-tests.sh $(WEB_BUILD)/tavrolin1.html $(BUILD)/tools/tavrolin-sim \
	    $(BUILD)/tests/web/plot_trace

# Fuzzing first, so the run closes on the test summary of the normal build.
test: fuzz sanitize formats aarch64 web-test package-test check

bench: build-all web
	$(BUILD)/bench/model_bench
	$(BUILD)/bench/read_bench
	$(BUILD)/bench/render_bench
	$(BUILD)/bench/molecules_bench
	bench/companion_time.sh $(BUILD)/tools/tavrolin-sim $(BUILD)/bench/minimal_run
	bench/pace_bench.sh $(BUILD)/bench/pace_bench
	@echo "The model's full run, native and as WebAssembly under node:"
	$(BUILD)/bench/full_run_time
	node $(WEB_BUILD)/bench/full_run_time.js
	bench/web_bench.sh $(WEB_BUILD)/tavrolin1.html
	bench/redraw_bench.sh $(WEB_BUILD)/tavrolin1.html
	bench/molecules_web_bench.sh $(WEB_BUILD)/tavrolin1.html

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(X87_BUILD) $(AARCH64_BUILD) $(WEB_BUILD)
