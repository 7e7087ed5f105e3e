# Thin wrapper over CMake: `make test` builds and runs every test (a plain build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build); `make example` runs the host program on
# the example deck.
JOBS ?= $(shell nproc)

.PHONY: all build test test-plain test-asan example clean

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

test: test-plain test-asan

example: build
	@cd examples && ../build/tobrin . ; status=$$?; \
	echo "report:         $(CURDIR)/examples/example.out"; \
	echo "iteration log:  $(CURDIR)/examples/example.log"; \
	echo "plot output:    $(CURDIR)/examples/example.plt"; \
	exit $$status

clean:
	rm -rf build build-asan build-fuzz
