# SPDX-FileCopyrightText: 2026 The Vornak developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two set-up commands: `make run` and `make test`.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-asan
JOBS ?= $(shell nproc)

PREFIX ?= /usr/local
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: setup build build-sanitize run test install package bench soak clean

setup:
	@scripts/setup

build: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The program and its tests again under AddressSanitizer and UBSan.
build-sanitize: setup
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNAK_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/vornak

test: build build-sanitize
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

install: build
	$(SUDO) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package of the game, built/vornak_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Start-up time, memory and idle CPU of the game against a bare Qt window.
BENCH_RUNS ?= 15
BENCH_IDLE ?= 10
bench: build
	@cmake --build $(BUILD_DIR) --target barewindow startupbench -j $(JOBS)
	tests/e2e/with-display --no-wm $(BUILD_DIR)/startupbench $(BENCH_RUNS) $(BENCH_IDLE) \
		$(BUILD_DIR)/vornak $(BUILD_DIR)/barewindow

# Resident memory over many rounds of real play, alone and with an
# accessibility client reading the window (each on its own display and
# session bus), then the toolkit's icon cache on its own.
SOAK_ROUNDS ?= 1000
soak: build
	@cmake --build $(BUILD_DIR) --target soak iconcache -j $(JOBS)
	tests/e2e/with-display dbus-run-session -- $(BUILD_DIR)/soak $(SOAK_ROUNDS) $(BUILD_DIR)/vornak
	tests/e2e/with-display dbus-run-session -- $(BUILD_DIR)/soak $(SOAK_ROUNDS) $(BUILD_DIR)/vornak \
		bench/atspi-reader.py
	tests/e2e/with-display $(BUILD_DIR)/iconcache

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
