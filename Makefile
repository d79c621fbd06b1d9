# Every target does its own set-up: missing packages, configure, build.
BUILD   ?= build/release
ASAN    ?= build/asan
FUZZ    ?= build/fuzz
FUZZ_SECONDS ?= 120
WERROR  ?= OFF
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build test run install bench asan-test fuzz-build fuzz fuzz-replay clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLET_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# With a display the app opens in a window; without one the demo walks it headless and writes a
# screenshot of every screen. `--play GAME` still starts a run directly.
run: build
	@if [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  $(BUILD)/quillet; \
	else \
	  $(BUILD)/quillet --demo --out out/demo && echo "screenshots in out/demo/"; \
	fi

# The program, its assets, menu entry, icons, metainfo and man page under PREFIX.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(abspath $(PREFIX))

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer; it loads the
# assets the release build generated.
asan-test: build
	@cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 \
	  -DQUILLET_SANITIZE=ON -DQUILLET_WERROR=$(WERROR) -DQUILLET_BUILD_ASSETS=OFF -DQUILLET_BENCHMARKS=OFF \
	  -DQUILLET_ASSETS_DIR=$(abspath $(BUILD))/assets $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

# The libFuzzer programs of fuzz/, built by clang with ASan and UBSan; they load the assets the release
# build generated. `make fuzz` fuzzes each for FUZZ_SECONDS; `make fuzz-replay` (CI) runs their corpora once.
fuzz-build: build
	@cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DQUILLET_SANITIZE=ON -DQUILLET_FUZZ=ON -DQUILLET_BUILD_ASSETS=OFF \
	  -DQUILLET_BENCHMARKS=OFF -DQUILLET_ASSETS_DIR=$(abspath $(BUILD))/assets $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS) --target fuzzers

fuzz: fuzz-build
	@fuzz/run.sh fuzz $(FUZZ) $(abspath $(BUILD))/assets $(FUZZ_SECONDS)

fuzz-replay: fuzz-build
	@fuzz/run.sh replay $(FUZZ) $(abspath $(BUILD))/assets

clean:
	rm -rf build
