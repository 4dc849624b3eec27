# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what building and running need, build, and run the program here
# make test  - install what the tests need, build, and run the whole test suite:
#              the tests, the same tests under AddressSanitizer and
#              UndefinedBehaviorSanitizer, and each fuzz target briefly
# make fuzz  - run each fuzz target for FUZZ_SECONDS (default 60)
# make bench - build and run the benchmarks (jupiter and jupiter-tables, each beside PyEphem;
#              the moons' theory and geometry; the moons' events and columns beside PyEphem's moons)
# make web   - build the web page into build-web/ (and build-web-single/jupiter.html)
# make serve - serve build-web/ on http://localhost:8000/ (WEB_PORT) for trying it
# WARNINGS_AS_ERRORS=ON (as CI sets it) turns compiler warnings into errors.
BUILD_DIR := build
SANITIZE_DIR := build-sanitize
FUZZ_DIR := build-fuzz
BENCH_DIR := build-bench
WEB_BUILD_DIR := build-emscripten
WEB_PORT ?= 8000
JOBS := $(shell nproc)
FUZZ_SECONDS ?= 60
TEST_FUZZ_SECONDS := 5
WARNINGS_AS_ERRORS ?= OFF
CMAKE_OPTIONS := -DJUPITER_WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS)
SANITIZER_ENV := ASAN_OPTIONS=abort_on_error=0:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp

.PHONY: deps test-deps bench-deps web-deps build run test sanitize-test fuzz bench web serve clean

deps:
	@scripts/install-deps.sh build

test-deps:
	@scripts/install-deps.sh test

bench-deps:
	@scripts/install-deps.sh bench

web-deps:
	@scripts/install-deps.sh web

# The two programs alone, without the tests and what they need.
build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF $(CMAKE_OPTIONS) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target jupiter jupiter-tables

run: build
	@$(BUILD_DIR)/jupiter

test: test-deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON $(CMAKE_OPTIONS) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@$(MAKE) --no-print-directory web
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory sanitize-test
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)

sanitize-test: test-deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DJUPITER_SANITIZE=ON $(CMAKE_OPTIONS) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) -L sanitize

fuzz: test-deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJUPITER_FUZZ=ON \
	  -DJUPITER_FUZZ_SECONDS=$(FUZZ_SECONDS) $(CMAKE_OPTIONS) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@ctest --test-dir $(FUZZ_DIR) --output-on-failure -j $(JOBS) -L fuzz

bench: bench-deps
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DJUPITER_BENCHMARKS=ON -DBUILD_TESTING=OFF $(CMAKE_OPTIONS) >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@$(BENCH_DIR)/bench/jupiter_benchmarks
	@if [ -x $(BENCH_DIR)/bench/jupiter_swisseph_benchmarks ]; then $(BENCH_DIR)/bench/jupiter_swisseph_benchmarks; fi
	@/usr/bin/python3 bench/time_pyephem.py $(BENCH_DIR)/bench/jupiter_benchmarks $(BENCH_DIR)/jupiter
	@/usr/bin/python3 bench/time_tables.py $(BENCH_DIR)/jupiter-tables $(BENCH_DIR)/bench/jupiter_tables_benchmarks
	@$(BENCH_DIR)/bench/jupiter_moons_benchmarks
	@/usr/bin/python3 bench/time_moons.py $(BENCH_DIR)/jupiter-tables

# Emscripten's optimiser needs Debian's acorn, which a Node.js from elsewhere does not see.
web: web-deps
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_BUILD_TYPE=MinSizeRel \
	  -DBUILD_TESTING=OFF $(CMAKE_OPTIONS) >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD_DIR) -j $(JOBS)

serve: web
	@echo "serving build-web/ on http://localhost:$(WEB_PORT)/ (Ctrl-C stops)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build-web

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(BENCH_DIR) $(DEB_DIR) $(WEB_BUILD_DIR) build-web build-web-single

# make install   - build and install under PREFIX (default /usr/local), below DESTDIR if given
# make uninstall - remove what the last make install of this build folder installed
#                  (give it the same DESTDIR)
# make deb       - build the Debian package in DEB_DIR (default build-deb) and run lintian on it
PREFIX ?= /usr/local
DEB_DIR ?= build-deb

.PHONY: install uninstall deb

# Everything the build folder installs: the program, its icons and any other tool.
install: build
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

uninstall:
	@DESTDIR="$(DESTDIR)" cmake --build $(BUILD_DIR) --target uninstall

deb:
	@scripts/install-deps.sh packaging
	@scripts/build-deb.sh $(DEB_DIR)
