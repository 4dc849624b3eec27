# make run   - install what is missing, build, and run the program here
# make test  - install what is missing, build, and run the whole test suite:
#              the tests, the same tests under AddressSanitizer and
#              UndefinedBehaviorSanitizer, and each fuzz target briefly
# make fuzz  - run each fuzz target for FUZZ_SECONDS (default 60)
# make bench - build and run the benchmarks
BUILD_DIR := build
SANITIZE_DIR := build-sanitize
FUZZ_DIR := build-fuzz
BENCH_DIR := build-bench
JOBS := $(shell nproc)
FUZZ_SECONDS ?= 60
TEST_FUZZ_SECONDS := 5
FUZZ_TARGETS := SettingsFileFuzz InputFieldsFuzz ToNumberFuzz PrintUsingFuzz
SANITIZER_ENV := ASAN_OPTIONS=abort_on_error=0:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp

.PHONY: deps configure build run test sanitize-test fuzz bench clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/jupiter

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory sanitize-test
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)

sanitize-test: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DJUPITER_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJUPITER_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@for target in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$target && \
	  echo "fuzzing $$target for $(FUZZ_SECONDS) s" && \
	  $(FUZZ_DIR)/tests/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=0 \
	    $(FUZZ_DIR)/corpus/$$target tests/fuzz/corpus/$$target 2>$(FUZZ_DIR)/$$target.log || \
	  { tail -n 40 $(FUZZ_DIR)/$$target.log; exit 1; }; \
	  tail -n 1 $(FUZZ_DIR)/$$target.log; \
	done

bench: deps
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DJUPITER_BENCHMARKS=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@$(BENCH_DIR)/bench/jupiter_benchmarks
	@/usr/bin/python3 bench/time_pyephem.py $(BENCH_DIR)/bench/jupiter_benchmarks

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(BENCH_DIR)
