# Every target does its own set-up: missing packages, configure, build.
BUILD   ?= build/release
ASAN    ?= build/asan
WERROR  ?= OFF
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build test run bench asan-test clean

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

clean:
	rm -rf build
