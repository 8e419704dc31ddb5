# A thin front for the CMake presets.

SOURCES = $(shell find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)
JOBS ?= $(shell nproc)

.PHONY: demo test sanitize clang-test bench check-package format check-format packages clean

demo: configure-release
	cmake --build --preset release -j $(JOBS) --target tour
	build/release/examples/tour

test: build-release
	ctest --preset release -j $(JOBS)

sanitize: build-sanitize
	ctest --preset sanitize -j $(JOBS)

clang-test: packages-clang
	cmake --preset clang
	cmake --build --preset clang -j $(JOBS)
	ctest --preset clang -j $(JOBS)

bench: configure-release
	cmake --build --preset release -j $(JOBS) --target drafting_bench
	build/release/bench/drafting_bench

check-package: configure-release
	cmake --build --preset release -j $(JOBS) --target VYXApplication
	cmake/check-package.sh build/release $(JOBS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run -Werror $(SOURCES)

clean:
	rm -rf build

packages:
	@cmake/install-packages.sh

packages-%:
	@cmake/install-packages.sh $*

configure-%: packages
	cmake --preset $*

build-%: configure-%
	cmake --build --preset $* -j $(JOBS)
