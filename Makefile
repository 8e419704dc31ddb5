# A thin front for the CMake presets.

SOURCES = $(shell find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)
JOBS ?= $(shell nproc)
# The tests to run, by a pattern of their names, as `make test TESTS=InterruptedSave`; all when empty. It reaches the
# script through the environment, unexpanded, so that a `$` or a quote in it stays as it was given.
TESTS ?=
export VYX_TEST_PATTERN := $(value TESTS)
RUN_TESTS = cmake/run-tests.sh $(1) $(JOBS) $(2)

.PHONY: demo test sanitize clang-test windows-test windows-demo bench check-package format check-format packages clean

demo: configure-release
	cmake --build --preset release -j $(JOBS) --target tour
	build/release/examples/tour

test: build-release
	$(call RUN_TESTS,release)

sanitize: build-sanitize
	$(call RUN_TESTS,sanitize)

clang-test: packages-clang
	cmake --preset clang
	cmake --build --preset clang -j $(JOBS)
	$(call RUN_TESTS,clang)

# 64-bit Windows: MinGW-w64 builds, Wine runs; then the package is checked as on Linux. The first start of Wine builds
# its prefix, once, and is waited for, before the tests start in parallel; one server of the prefix then serves them
# all, and ends a while after the last. Windows programs take their temporary folder from the prefix, in the user's
# folder that it gives the user of this system; only the tests use it, and run-tests.sh empties it before they start.
WINE_SERVER = TMPDIR=$(CURDIR)/build/windows/wine-server WINEPREFIX=$(CURDIR)/build/windows/wine-prefix /usr/lib/wine/wineserver
WINE_READY = mkdir -p build/windows/wine-server; [ -d build/windows/wine-prefix ] || build/windows/wine wineboot --init; $(WINE_SERVER) -w; $(WINE_SERVER) -p10

windows-test: build-windows
	$(WINE_READY)
	$(call RUN_TESTS,windows,"build/windows/wine-prefix/drive_c/users/$$(id -un)/Temp")
	cmake/check-package.sh build/windows $(JOBS)

# The tour prints under Wine what it prints on Linux, line for line; only the line ends are the system's own.
windows-demo: configure-windows configure-release
	cmake --build --preset windows -j $(JOBS) --target tour
	cmake --build --preset release -j $(JOBS) --target tour
	$(WINE_READY)
	build/windows/wine build/windows/examples/tour.exe >build/windows/tour.crlf
	tr -d '\r' <build/windows/tour.crlf | tee build/windows/tour.txt
	build/release/examples/tour | diff -u - build/windows/tour.txt
	@echo "The tour printed under Wine what it prints on Linux."

configure-windows: packages-windows
	cmake/windows-dependencies.sh build/windows-dependencies $(JOBS)
	cmake --preset windows

bench: configure-release
	cmake --build --preset release -j $(JOBS) --target drafting_bench
	build/release/bench/drafting_bench

check-package: configure-release
	cmake --build --preset release -j $(JOBS) --target VYXApplication
	cmake/check-package.sh build/release $(JOBS)

format: packages-format
	@clang-format -i $(SOURCES)

check-format: packages-format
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
