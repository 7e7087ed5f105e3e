# Thin wrapper over CMake: `make test` builds and runs every test (a plain build, an
# AddressSanitizer + UndefinedBehaviorSanitizer build, and the fuzz targets: their saved corpus
# replayed, then FUZZ_SECONDS of fuzzing); `make example` runs the host program on the example deck.
JOBS ?= $(shell nproc)
FUZZ_CXX ?= clang++
FUZZ_SECONDS ?= 30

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

# The reader's fuzz target: the saved corpus is replayed input by input, then fuzzed for a bounded
# time; new inputs and any crash go to build-fuzz/, never into the saved corpus.
test-fuzz:
	fuzz/ensure_libfuzzer.sh $(FUZZ_CXX)
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) \
	  -DTOBRIN_FUZZ=ON -DTOBRIN_TESTS=OFF -DTOBRIN_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target reader_fuzz
	build-fuzz/fuzz/reader_fuzz -artifact_prefix=build-fuzz/ fuzz/corpus/reader/*
	mkdir -p build-fuzz/corpus/reader
	build-fuzz/fuzz/reader_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	  -print_final_stats=1 -artifact_prefix=build-fuzz/ build-fuzz/corpus/reader fuzz/corpus/reader

test: test-plain test-asan test-fuzz

example: build
	@cd examples && ../build/tobrin . ; status=$$?; \
	echo "report:         $(CURDIR)/examples/example.out"; \
	echo "iteration log:  $(CURDIR)/examples/example.log"; \
	echo "plot output:    $(CURDIR)/examples/example.plt"; \
	exit $$status

clean:
	rm -rf build build-asan build-fuzz
