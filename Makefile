# Every target does its own set-up: missing packages, configure, build.
BUILD    ?= build/release
# One clang tree with ASan and UBSan: the sanitizer suite and the libFuzzer programs share its objects.
SANITIZE ?= build/sanitize
FUZZ_SECONDS ?= 120
# Warnings are errors here as in CI, so that CI reuses this tree as it is; a plain `cmake` keeps them warnings.
WERROR   ?= ON
JOBS     ?= $(shell nproc)
# Game seconds of each game's end-to-end run in the sanitizer suite; the release suite plays the full minute.
# Long enough for a late first word: a grade 2 sentence worm can take ten seconds to bring its first one in.
SANITIZE_E2E_SECONDS ?= 20
CMAKE_FLAGS ?=

# ccache (scripts/deps) keeps the objects of every tree in the user's cache folder (~/.cache/ccache unless
# CCACHE_DIR says otherwise); paths inside the clone are hashed relative to it, so another clone reuses them.
LAUNCHER := -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR ?= $(CURDIR)
# lld (scripts/deps) links the many test programs faster than the default linker, with g++ as with clang.
LINKER := -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld

.PHONY: all deps configure build test run install bench sanitize-build asan-test fuzz-build fuzz fuzz-replay \
  clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLET_WERROR=$(WERROR) $(LAUNCHER) $(LINKER) \
	  $(CMAKE_FLAGS) >/dev/null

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

# The sanitizer tree: everything built by clang with AddressSanitizer and UndefinedBehaviorSanitizer, and
# libFuzzer's coverage; it loads the assets the release build generated. -O0 compiles in a third less time
# than -O1, which more than pays for the slower tests on two cores.
SANITIZE_CONFIGURE = cmake -S . -B $(SANITIZE) -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only" \
  -DQUILLET_SANITIZE=ON -DQUILLET_FUZZ=ON -DQUILLET_WERROR=$(WERROR) -DQUILLET_BUILD_ASSETS=OFF \
  -DQUILLET_BENCHMARKS=OFF \
  -DQUILLET_ASSETS_DIR=$(abspath $(BUILD))/assets $(LAUNCHER) $(LINKER) $(CMAKE_FLAGS) >/dev/null

sanitize-build: build
	@$(SANITIZE_CONFIGURE)
	@cmake --build $(SANITIZE) -j $(JOBS)

# The whole test suite again in the sanitizer tree, each game's end-to-end run shortened.
asan-test: sanitize-build
	@QUILLET_E2E_SECONDS=$(SANITIZE_E2E_SECONDS) ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)

# The libFuzzer programs of fuzz/ alone. `make fuzz` fuzzes each for FUZZ_SECONDS; `make fuzz-replay` (CI)
# runs their corpora once.
fuzz-build: build
	@$(SANITIZE_CONFIGURE)
	@cmake --build $(SANITIZE) -j $(JOBS) --target fuzzers

fuzz: fuzz-build
	@fuzz/run.sh fuzz $(SANITIZE) $(abspath $(BUILD))/assets $(FUZZ_SECONDS)

fuzz-replay: fuzz-build
	@fuzz/run.sh replay $(SANITIZE) $(abspath $(BUILD))/assets

clean:
	rm -rf build
