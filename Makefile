# SPDX-FileCopyrightText: 2026 The Vornak developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two set-up commands: `make run` and `make test`.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-asan
JOBS ?= $(shell nproc)
# Builds that the tests start themselves (the reproducibility check) take as many.
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)

PREFIX ?= /usr/local
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
# The build's own make need not say which folder it works in.
MAKEFLAGS += --no-print-directory

.PHONY: setup setup-test configure build build-sanitize run test install uninstall package bench soak \
	screenreader-load clean test-debian13 test-unstable build-unstable test-packager build-windows \
	test-windows bench-windows check-reproducible-windows mutants test-clang build-web test-web bench-web \
	test-arch

# The tests need their own tools, which only the test targets install; the
# rest configure without them. A tree that `make test` configured keeps them,
# with every test: those that need a display, root or a second build as well.
TESTING ?= $(or $(shell sed -n 's/^BUILD_TESTING:BOOL=//p' $(BUILD_DIR)/CMakeCache.txt 2>/dev/null),OFF)

# What building and running need; the test tools come with `make test`.
setup:
	@scripts/setup run

setup-test:
	@scripts/setup test

configure: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$(TESTING) \
		-DVORNAK_SYSTEM_TESTS=$(TESTING) $(CONFIGURE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The program and its tests again under AddressSanitizer and UBSan.
build-sanitize: setup-test
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNAK_SANITIZE=ON \
		-DVORNAK_WERROR=ON -DBUILD_TESTING=ON -DVORNAK_SYSTEM_TESTS=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)

# Only the game, quietly: its build log is shown when the build fails. The log
# is made anew, in case a `sudo make install` left one owned by root.
build-game = echo "Building $(BUILD_DIR)/vornak (log in $(BUILD_DIR)/build.log)"; \
	rm -f $(BUILD_DIR)/build.log; cmake --build $(BUILD_DIR) --target vornak -j $(JOBS) >$(BUILD_DIR)/build.log 2>&1 || \
	{ cat $(BUILD_DIR)/build.log; exit 1; }

run: configure
	@$(build-game)
	@echo "Starting $(BUILD_DIR)/vornak"
	@./$(BUILD_DIR)/vornak

# Warnings are errors here, as in every developer's build.
test: setup-test
	@$(MAKE) build TESTING=ON CONFIGURE_ARGS=-DVORNAK_WERROR=ON
	@$(MAKE) build-sanitize
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# The program and every test built with Debian's clang, warnings as errors,
# in a build folder of its own; the reproducibility check, which builds with
# the default compiler, is left out. Not part of .ci/run.
CLANG_DIR ?= build-clang
test-clang:
	@scripts/setup clang
	@cmake -S . -B $(CLANG_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVORNAK_WERROR=ON -DBUILD_TESTING=ON -DVORNAK_SYSTEM_TESTS=ON >/dev/null
	@cmake --build $(CLANG_DIR) -j $(JOBS)
	ctest --test-dir $(CLANG_DIR) --output-on-failure --no-tests=error -j $(JOBS) -LE reproducible

# Each planted fault of tests/mutants/ in turn: the normal build, built
# incrementally, and the tests named beside the fault, which must fail
# (docs/testing.md). Not part of .ci/run.
mutants: setup-test
	@JOBS=$(JOBS) BUILD_DIR=$(BUILD_DIR) scripts/mutants

# The game and what running it needs, stripped; the list of installed files
# stays in the build folder for `make uninstall`, and so does the list of the
# folders that the install makes: those on its paths that do not exist yet,
# found by staging the install first (deepest first, with those of an earlier
# install not yet undone). The folders that CMake makes take the umask's
# modes, so it is set to give them the usual ones.
INSTALL_FOLDERS = $(BUILD_DIR)/install_folders.txt
install: configure
	@$(build-game)
	@stage=$$(mktemp -d) && trap 'rm -rf "$$stage"' EXIT && \
		DESTDIR=$$stage cmake --install $(BUILD_DIR) --prefix $(PREFIX) --component vornak >/dev/null && \
		{ cd "$$stage" && find . -mindepth 1 -type d | sed 's|^\.||' | while read -r dir; do \
			[ -e "$$dir" ] || echo "$$dir"; done; cd - >/dev/null; \
		  [ -f $(BUILD_DIR)/install_manifest.txt ] && cat $(INSTALL_FOLDERS) 2>/dev/null || true; } | \
		sort -ru >$(INSTALL_FOLDERS).new && mv $(INSTALL_FOLDERS).new $(INSTALL_FOLDERS)
	umask 0022 && $(SUDO) cmake --install $(BUILD_DIR) --prefix $(PREFIX) --strip

# The installed files, then those of the install's own folders that are empty
# now: a folder that was there before, or that holds anything else, stays.
uninstall:
	@test -f $(BUILD_DIR)/install_manifest.txt || { echo "nothing installed from $(BUILD_DIR)"; exit 1; }
	@while read -r file || [ -n "$$file" ]; do \
		if [ -e "$$file" ] || [ -L "$$file" ]; then echo "Removing $$file"; $(SUDO) rm -f "$$file"; fi; \
	done <$(BUILD_DIR)/install_manifest.txt
	@if [ -f $(INSTALL_FOLDERS) ]; then while read -r dir; do \
		if [ -d "$$dir" ] && [ -z "$$(ls -A "$$dir")" ]; then echo "Removing $$dir/"; $(SUDO) rmdir "$$dir"; fi; \
	done <$(INSTALL_FOLDERS); fi
	$(SUDO) rm -f $(BUILD_DIR)/install_manifest.txt $(INSTALL_FOLDERS)

# A Debian package of the game, built/vornak_<version>_<arch>.deb, the same
# bytes from the same commit: cpack takes its folders' and its own members'
# modes from the umask, so that is set here as for `make install`.
package: build
	cd $(BUILD_DIR) && umask 0022 && cpack -G DEB

# The package built twice from this tree, in two fresh folders under other
# paths, times, time zones, locales and umasks, and compared byte for byte
# (docs/reproducible.md).
.PHONY: check-reproducible
check-reproducible: setup-test
	tests/reproducible/check-reproducible .

# Start-up time, memory and idle CPU of the game against a bare Qt window.
BENCH_RUNS ?= 25
BENCH_IDLE ?= 10
bench: setup-test
	@$(MAKE) configure CONFIGURE_ARGS=-DVORNAK_BENCHMARK=ON
	@cmake --build $(BUILD_DIR) --target vornak barewindow startupbench -j $(JOBS)
	tests/e2e/with-display --no-wm $(BUILD_DIR)/startupbench $(BENCH_RUNS) $(BENCH_IDLE) \
		$(BUILD_DIR)/vornak $(BUILD_DIR)/barewindow

# Resident memory over many rounds of real play, alone and with an
# accessibility client reading the window (each on its own display and
# session bus), then the toolkit's icon cache on its own.
SOAK_ROUNDS ?= 1000
soak: setup-test
	@$(MAKE) configure CONFIGURE_ARGS=-DVORNAK_BENCHMARK=ON
	@cmake --build $(BUILD_DIR) --target vornak soak iconcache -j $(JOBS)
	tests/e2e/with-display dbus-run-session -- $(BUILD_DIR)/soak $(SOAK_ROUNDS) $(BUILD_DIR)/vornak
	tests/e2e/with-display dbus-run-session -- $(BUILD_DIR)/soak $(SOAK_ROUNDS) $(BUILD_DIR)/vornak \
		bench/atspi-reader.py
	tests/e2e/with-display $(BUILD_DIR)/iconcache

# The whole of `make test` in a fresh Debian 13 or unstable root, and the
# set-up and both builds with warnings as errors in a fresh unstable root,
# each from a clone of the committed tree (scripts/in-fresh-root; root and
# debootstrap needed). Not part of .ci/run, which tests this machine's Debian.
ROOTS ?= /var/tmp/vornak-roots
test-debian13:
	scripts/in-fresh-root trixie $(ROOTS)/trixie-$$$$ make test JOBS=$(JOBS)

test-unstable:
	scripts/in-fresh-root unstable $(ROOTS)/unstable-$$$$ make test JOBS=$(JOBS)

build-unstable:
	scripts/in-fresh-root unstable $(ROOTS)/unstable-$$$$ "scripts/setup test && \
		make build TESTING=ON CONFIGURE_ARGS=-DVORNAK_WERROR=ON JOBS=$(JOBS) && make build-sanitize JOBS=$(JOBS)"

# A distribution's build in a fresh Debian 12 root that has only the build
# packages: the plain CMake configure, build and ctest as an ordinary user with
# no network, then a Debian package made by dpkg-buildpackage with debhelper
# (tests/packager/check-packager-build). Not part of .ci/run.
test-packager:
	scripts/in-fresh-root bookworm $(ROOTS)/bookworm-packager-$$$$ tests/packager/check-packager-build $(JOBS)

# The packager's build and its tests in a fresh Debian 12 root of another
# architecture (ARCH=arm64, armhf, i386 or s390x), the same built with
# warnings as errors, and the start window of the game built there against
# this machine's build (tests/arch/check-arch, docs/architectures.md). Root,
# debootstrap and qemu-user needed. Runs side by side take a BUILD_DIR each.
# Not part of .ci/run.
test-arch: setup-test
	@[ -n "$(ARCH)" ] || { echo "usage: make test-arch ARCH=arm64|armhf|i386|s390x" >&2; exit 2; }
	@$(MAKE) configure TESTING=ON CONFIGURE_ARGS=-DVORNAK_WERROR=ON
	@cmake --build $(BUILD_DIR) --target vornak tst_arch_startwindow -j $(JOBS)
	ROOTS=$(ROOTS) tests/arch/check-arch $(ARCH) $(BUILD_DIR) $(JOBS)

# Won and lost rounds with the Orca screen reader listening while every core
# is busy: what Orca said of each guess and each outcome.
SR_WON ?= 20
SR_LOST ?= 20
SR_LOAD ?= $(shell nproc)
screenreader-load: setup-test
	@$(MAKE) configure TESTING=ON CONFIGURE_ARGS=-DVORNAK_BENCHMARK=ON
	@cmake --build $(BUILD_DIR) --target vornak screenreaderload -j $(JOBS)
	bench/screenreader-load $(BUILD_DIR) $(SR_WON) $(SR_LOST) $(SR_LOAD)

# The game cross-built for 64-bit Windows, with warnings as errors, and its
# zip and installer in $(WINDOWS_BUILD_DIR)/windows/ (docs/windows.md). The
# first run builds Qt for Windows from Debian's source into a cache outside
# the tree. Not part of .ci/run.
WINDOWS_BUILD_DIR ?= build-windows
build-windows:
	@scripts/setup windows
	@qt=$$(JOBS=$(JOBS) scripts/windows/build-qt) && \
		$$qt/bin/qt-cmake -S . -B $(WINDOWS_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release \
		-DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/scripts/windows/mingw-w64-x86_64.cmake \
		-DBUILD_TESTING=OFF -DVORNAK_WERROR=ON >/dev/null
	@cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)
	@cmake --build $(WINDOWS_BUILD_DIR) --target windows_package

# The Windows build played end to end under wine, at 96 and 144 DPI, then
# installed, started from its Start-menu entry and uninstalled, and installed
# and uninstalled around a player's files.
test-windows: build-windows
	@$(MAKE) build TESTING=ON CONFIGURE_ARGS=-DVORNAK_WERROR=ON >/dev/null
	@cmake --build $(WINDOWS_BUILD_DIR) --target windowstyles
	tests/windows/check-windows $(BUILD_DIR) $(WINDOWS_BUILD_DIR)

# The Windows build twice, in two fresh copies of the tree under other paths,
# times, time zones and umasks: the same vornak.exe and zip (docs/windows.md).
check-reproducible-windows: build-windows
	tests/windows/check-reproducible-windows .

# Start-up time and memory of the Windows build under wine, against a bare
# Qt window built the same way.
bench-windows: build-windows
	@$(MAKE) configure CONFIGURE_ARGS=-DVORNAK_BENCHMARK=ON
	@cmake --build $(BUILD_DIR) --target startupbench -j $(JOBS)
	@cmake --build $(WINDOWS_BUILD_DIR) --target barewindow -j $(JOBS)
	bench/windows-startup $(BUILD_DIR)/startupbench $(WINDOWS_BUILD_DIR) $(BENCH_RUNS) $(BENCH_IDLE)

# The game as a static web page, in $(WEB_BUILD_DIR)/web/: its folder for any
# web server and a zip of it (docs/web.md). Built in a Debian 13 root that the
# first run makes, with Qt for WebAssembly from Debian's source, both cached
# outside the tree. Needs root. Not part of .ci/run.
WEB_BUILD_DIR ?= build-web
VERSION := $(shell sed -n '/^project/s/.* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
build-web:
	@scripts/setup web
	@JOBS=$(JOBS) scripts/web/in-root scripts/web/build $(WEB_BUILD_DIR)

# The page played end to end in headless Chromium, with its screenshots in
# $(WEB_BUILD_DIR)/screenshots; the game's build with a lost control too.
test-web:
	@scripts/setup web
	@JOBS=$(JOBS) scripts/web/in-root scripts/web/build $(WEB_BUILD_DIR) vornak_goneprobe
	tests/web/check-web $(WEB_BUILD_DIR)/web/vornak-$(VERSION)-web $(WEB_BUILD_DIR)/screenshots \
		$(WEB_BUILD_DIR)

# What a player downloads, compressed as a server sends it, and the time to
# the first drawn window against a bare Qt window built the same way.
bench-web:
	@scripts/setup web
	@JOBS=$(JOBS) scripts/web/in-root scripts/web/build $(WEB_BUILD_DIR) barewindow
	bench/web-startup $(WEB_BUILD_DIR) $(WEB_BUILD_DIR)/web/vornak-$(VERSION)-web $(BENCH_RUNS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WINDOWS_BUILD_DIR) $(CLANG_DIR) $(WEB_BUILD_DIR)
