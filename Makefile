# Thin wrapper over CMake: `make test` builds and runs every test (a plain build, an
# AddressSanitizer + UndefinedBehaviorSanitizer build, and the fuzz targets: their saved corpus
# replayed, then FUZZ_SECONDS of fuzzing the reader and RUN_FUZZ_SECONDS of the whole run);
# `make example` runs the host program on the example deck.
JOBS ?= $(shell nproc)
FUZZ_CXX ?= clang++
FUZZ_SECONDS ?= 30
RUN_FUZZ_SECONDS ?= 60

.PHONY: all build test test-plain test-asan test-fuzz example clean

all: build

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

test-plain: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

test-asan:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTOBRIN_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The fuzz targets: the saved corpus of each is replayed input by input, then fuzzed for a bounded
# time; new inputs and any crash go to build-fuzz/, never into the saved corpus. The whole-run
# target writes the console reports of its runs to build-fuzz/run_fuzz.log.
test-fuzz:
	fuzz/ensure_libfuzzer.sh $(FUZZ_CXX)
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) \
	  -DTOBRIN_FUZZ=ON -DTOBRIN_TESTS=OFF -DTOBRIN_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target reader_fuzz run_fuzz
	build-fuzz/fuzz/reader_fuzz -artifact_prefix=build-fuzz/ fuzz/corpus/reader/*
	mkdir -p build-fuzz/corpus/reader
	build-fuzz/fuzz/reader_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	  -print_final_stats=1 -artifact_prefix=build-fuzz/ build-fuzz/corpus/reader fuzz/corpus/reader
	mkdir -p build-fuzz/corpus/run
	build-fuzz/fuzz/run_fuzz -artifact_prefix=build-fuzz/ fuzz/corpus/run/* >build-fuzz/run_fuzz.log 2>&1 \
	  || { tail -n 40 build-fuzz/run_fuzz.log; exit 1; }
	build-fuzz/fuzz/run_fuzz -max_total_time=$(RUN_FUZZ_SECONDS) -timeout=60 -rss_limit_mb=2048 \
	  -dict=fuzz/run.dict -print_final_stats=1 -artifact_prefix=build-fuzz/ \
	  build-fuzz/corpus/run fuzz/corpus/run >>build-fuzz/run_fuzz.log 2>&1 \
	  || { tail -n 40 build-fuzz/run_fuzz.log; exit 1; }
	@grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec)' build-fuzz/run_fuzz.log

test: test-plain test-asan test-fuzz

example: build
	@cd examples/01-cantilever-sand && ../../build/tobrin . ; status=$$?; \
	echo "report:         $(CURDIR)/examples/01-cantilever-sand/cantilever.out"; \
	echo "iteration log:  $(CURDIR)/examples/01-cantilever-sand/cantilever.log"; \
	echo "plot output:    $(CURDIR)/examples/01-cantilever-sand/cantilever.plt"; \
	exit $$status

clean:
	rm -rf build build-asan build-fuzz
