# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what building and running need, build, and run the program here
# make test  - install what the tests need, build, and run the whole test suite:
#              the tests, the same tests under AddressSanitizer and
#              UndefinedBehaviorSanitizer, and each fuzz target briefly
# make fuzz  - run each fuzz target for FUZZ_SECONDS (default 60)
# make bench - count the maths calls of the computations for their floors, build and run the
#              benchmarks (jupiter and jupiter-tables, each beside PyEphem, jupiter-tables on 1 to 15 threads;
#              jupiter-tables' listings for an observer; the moons' theory and geometry, their events
#              and columns beside PyEphem's moons; the Swiss Ephemeris), measure peak memory and
#              accuracy, and write the figures into README.md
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
STARTED := $(shell date +%s)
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
	@echo "make test: all passed, $$(( $$(date +%s) - $(STARTED) )) s from the start of make, packages included"

sanitize-test: test-deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DJUPITER_SANITIZE=ON $(CMAKE_OPTIONS) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) -L sanitize

fuzz: test-deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJUPITER_FUZZ=ON \
	  -DJUPITER_FUZZ_SECONDS=$(FUZZ_SECONDS) $(CMAKE_OPTIONS) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@ctest --test-dir $(FUZZ_DIR) --output-on-failure -j $(JOBS) -L fuzz

# The figures it measures go to $(BENCH_DIR)/figures and from there into README.md.
bench: bench-deps
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DJUPITER_BENCHMARKS=ON -DBUILD_TESTING=OFF $(CMAKE_OPTIONS) >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@mkdir -p $(BENCH_DIR)/figures
	@/usr/bin/python3 bench/maths_calls.py $(BENCH_DIR) $(BENCH_DIR)/figures/maths_calls.json
	@/usr/bin/python3 bench/time_pyephem.py $(BENCH_DIR)/bench/jupiter_benchmarks $(BENCH_DIR)/jupiter \
	  $(BENCH_DIR)/figures/speed.json $(BENCH_DIR)/figures/maths_calls.json
	@/usr/bin/python3 bench/peak_memory.py $(BENCH_DIR)/jupiter $(BENCH_DIR)/figures/memory.json
	@/usr/bin/python3 tests/accuracy/compare_with_ephem.py $(BENCH_DIR)/jupiter --figures $(BENCH_DIR)/figures/accuracy.json
	@/usr/bin/python3 bench/time_tables.py $(BENCH_DIR)/jupiter-tables $(BENCH_DIR)/bench/jupiter_tables_benchmarks \
	  $(BENCH_DIR)/figures/maths_calls.json README.md
	@/usr/bin/python3 bench/time_site_listings.py $(BENCH_DIR)/jupiter-tables
	@if [ -x $(BENCH_DIR)/bench/jupiter_swisseph_benchmarks ]; then $(BENCH_DIR)/bench/jupiter_swisseph_benchmarks; fi
	@$(BENCH_DIR)/bench/jupiter_moons_benchmarks
	@/usr/bin/python3 bench/time_moons.py $(BENCH_DIR)/jupiter-tables
	@/usr/bin/python3 bench/write_readme_figures.py README.md $(BENCH_DIR)/figures

# Emscripten's optimiser needs Debian's acorn, which a Node.js from elsewhere does not see.
web: web-deps
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_BUILD_TYPE=MinSizeRel \
	  -DBUILD_TESTING=OFF $(CMAKE_OPTIONS) >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD_DIR) -j $(JOBS)

serve: web
	@/usr/bin/python3 scripts/serve-web.py $(WEB_PORT) build-web

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(BENCH_DIR) $(DEB_DIR) $(WEB_BUILD_DIR) build-web build-web-single

# make install   - build and install, stripped, under PREFIX (default /usr/local),
#                  below DESTDIR if given; the build folder records the place
# make uninstall - remove what make install wrote to the same DESTDIR and PREFIX
# make deb       - build the Debian package in DEB_DIR (default build-deb) and run lintian on it
# A relative DESTDIR or PREFIX is taken from the folder make runs in.
PREFIX ?= /usr/local
DEB_DIR ?= build-deb
INSTALL_PLACE = DESTDIR="$(if $(DESTDIR),$(abspath $(DESTDIR)))" PREFIX="$(abspath $(PREFIX))"

.PHONY: install uninstall deb

# Everything the build folder installs: the program, its icons and any other tool.
install: build
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@$(INSTALL_PLACE) cmake --install $(BUILD_DIR) --strip --prefix "$(abspath $(PREFIX))"

# The make that CMake starts must not take DESTDIR from this one's command line.
uninstall:
	@env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL $(INSTALL_PLACE) cmake --build $(BUILD_DIR) --target uninstall

deb:
	@scripts/install-deps.sh packaging
	@scripts/build-deb.sh $(DEB_DIR)
