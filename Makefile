# Thin wrapper over CMake: `make test` builds and runs every test (a plain build, an
# AddressSanitizer + UndefinedBehaviorSanitizer build, and the fuzz targets: their saved corpus
# replayed, then FUZZ_SECONDS of fuzzing the reader and RUN_FUZZ_SECONDS of the whole run), and
# compiles the library and the host in the other standard builds; every build of `make test`
# treats warnings as errors. `make example` runs the host program on the example deck;
# `make windows` builds the 32-bit Windows library TOBRIN2025_DLL.dll (with tobrin.exe and its
# test host) in build-win32/, and `make test-windows` runs them under wine against the Linux
# build (both are part of `make test`; the cross compiler and wine are installed with apt-get
# when they are missing).
JOBS ?= $(shell nproc)
CXX_GNU ?= g++
FUZZ_CXX ?= clang++
FUZZ_SECONDS ?= 30
RUN_FUZZ_SECONDS ?= 60
WERROR = -DTOBRIN_WERROR=ON

.PHONY: all build test test-plain test-asan test-fuzz test-builds windows test-windows example clean

all: build

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

# The plain build: the default compiler (g++ on the machine the README names), RelWithDebInfo.
test-plain:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR)
	cmake --build build -j $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)

# The sanitizer build: g++, Debug.
test-asan:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=$(CXX_GNU) -DTOBRIN_SANITIZE=ON \
	  $(WERROR)
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The fuzz targets: the saved corpus of each is replayed input by input, then fuzzed for a bounded
# time; new inputs and any crash go to build-fuzz/, never into the saved corpus. The whole-run
# target writes the console reports of its runs to build-fuzz/run_fuzz.log.
test-fuzz:
	fuzz/ensure_libfuzzer.sh $(FUZZ_CXX)
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) \
	  -DTOBRIN_FUZZ=ON -DTOBRIN_TESTS=OFF -DTOBRIN_BENCH=OFF $(WERROR)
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

# The builds that only compile, so that each compiler builds Release and Debug without a warning
# (g++ Debug is the sanitizer build): the library and the host, whose library exports ITOBRIN alone.
define compile_only
	cmake -S . -B $(1) -DCMAKE_BUILD_TYPE=$(2) -DCMAKE_CXX_COMPILER=$(3) $(WERROR) \
	  -DTOBRIN_TESTS=OFF -DTOBRIN_BENCH=OFF
	cmake --build $(1) -j $(JOBS) --target TOBRIN2025_DLL tobrin
	cmake -DNM=nm -DREADELF=readelf -DLIBRARY=$(1)/libTOBRIN2025_DLL.so -P tests/exports/check_exports.cmake
endef

# The 32-bit Windows build, cross compiled with mingw-w64 and run under wine.
windows:
	tests/windows/ensure_windows_tools.sh
	cmake -S . -B build-win32 --toolchain cmake/mingw-w64-i686.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTOBRIN_TESTS=OFF -DTOBRIN_BENCH=OFF $(WINDOWS_FLAGS)
	cmake --build build-win32 -j $(JOBS)

test-windows: build
	$(MAKE) windows WINDOWS_FLAGS="$(WERROR)"
	JOBS=$(JOBS) tests/windows/run_wine_tests.sh build-win32 build

test-builds:
	$(call compile_only,build-gnu-release,Release,$(CXX_GNU))
	$(call compile_only,build-clang-release,Release,$(FUZZ_CXX))
	$(call compile_only,build-clang-debug,Debug,$(FUZZ_CXX))

test: test-plain test-asan test-fuzz test-builds test-windows

example:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS) --target TOBRIN2025_DLL tobrin
	@cd examples/01-cantilever-sand && ../../build/tobrin . ; status=$$?; \
	echo "report:         $(CURDIR)/examples/01-cantilever-sand/cantilever.out"; \
	echo "iteration log:  $(CURDIR)/examples/01-cantilever-sand/cantilever.log"; \
	echo "plot output:    $(CURDIR)/examples/01-cantilever-sand/cantilever.plt"; \
	exit $$status

clean:
	rm -rf build build-asan build-fuzz build-gnu-release build-clang-release build-clang-debug build-win32
